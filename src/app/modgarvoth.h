#pragma once
// State shared by all windows, and the procedures that go with it.
#include "platform/colour.h"

#include <QString>
#include <cstdint>

namespace ModGarvoth {

using platform::Colour;

enum PaintModeKind : std::uint8_t {
    FreehandPencil = 0,
    DrawLine = 1,
    DrawShapes = 2,
    AirBrush = 3,
    ShadowDraw = 4,
    MirrorLine = 5,
    Eraser = 6,
    Brushes = 7,
    GradientSpheres = 8,
    BoxesNBubblez = 9,
    CrazyLinez = 10,
    CircleFX = 11,
    GeoSpiralz = 12,
    PaintWithPix = 14,
    FloodFill = 15,
    FreehandSpiralz = 16,
    MiniGradients = 17,
    SelectAndClear = 18,
    SelectRectangle = 19,
    TextBrush = 20,
    Text3D = 21,
    PasteImage = 22,
    CrazyPencil = 23,
    MirrorDraw = 24,
    CanvasGradients = 25,
    PaintWithTransPix = 26,
    MiniSpirals = 28,
    ShadowText = 29,
    PolygonsPlus = 30,
};

enum ColorMode { Standard = 0, Rainbow = 1, Glow = 2, Gradient = 3 };

// Every variable of the module, with the value it has when the program
// starts (the main window's load then sets the defaults). One struct, so that
// a reset cannot forget one.
struct State {
    std::uint8_t PaintMode = 0;
    std::uint8_t BaseColorIndex = 0;
    Colour CurForeColor = 0;
    Colour CurBackColor = 0;
    std::int16_t CurRed = 0, CurGreen = 0, CurBlue = 0;
    std::uint8_t PenWidth = 0;
    std::int16_t DrawOffset = 0;
    std::uint8_t GradientIntensity = 0;
    Colour GradientColor = 0;
    float LastX = 0, LastY = 0;
    // The press point, or the previous point, of the mirror modes.
    float MirrorLastX = 0, MirrorLastY = 0;
    QString FilePath;
    Colour TransKeyColor = 0;
    std::uint8_t LinesPerPass = 0;
    // 32-bit: an ellipse dragged over a big picture has a radius beyond 16 bits.
    std::int32_t SpiralRadius = 0;
    double SpiralAngle = 0;
    // Where BlitTransparentAt puts the source's top-left corner, in pixels.
    std::int32_t StampX = 0, StampY = 0;
    // The top-left point of the first layer of the last 3D text drawn.
    std::int16_t TextOriginX = 0, TextOriginY = 0;

    bool operator==(const State&) const = default;
};

inline State state;

// The module's variables by their names.
inline std::uint8_t& PaintMode = state.PaintMode;
inline std::uint8_t& BaseColorIndex = state.BaseColorIndex;
inline Colour& CurForeColor = state.CurForeColor;
inline Colour& CurBackColor = state.CurBackColor;
inline std::int16_t &CurRed = state.CurRed, &CurGreen = state.CurGreen, &CurBlue = state.CurBlue;
inline std::uint8_t& PenWidth = state.PenWidth;
inline std::int16_t& DrawOffset = state.DrawOffset;
inline std::uint8_t& GradientIntensity = state.GradientIntensity;
inline Colour& GradientColor = state.GradientColor;
inline float &LastX = state.LastX, &LastY = state.LastY;
inline float &MirrorLastX = state.MirrorLastX, &MirrorLastY = state.MirrorLastY;
inline QString& FilePath = state.FilePath;
inline Colour& TransKeyColor = state.TransKeyColor;
inline std::uint8_t& LinesPerPass = state.LinesPerPass;
inline std::int32_t& SpiralRadius = state.SpiralRadius;
inline double& SpiralAngle = state.SpiralAngle;
inline std::int32_t &StampX = state.StampX, &StampY = state.StampY;
inline std::int16_t &TextOriginX = state.TextOriginX, &TextOriginY = state.TextOriginY;

// Back to the values the program starts with.
void ResetState();

// The main window's caption from FilePath and the canvas size in pixels.
void UpdateWindowTitle();

// The colour-mode steps. Rainbow moves one random channel of the working
// colour by step; Glow moves the brightness of the basic colour; both then
// publish the colour to the channel bars, CurForeColor and the colour boxes.
// The Transient Color drift moves a channel and publishes nothing.
void StepRainbowColor(std::int16_t step);
void StepGlowColor(std::int16_t step);
void StepTransientColor();
// GradientColor from BaseColorIndex and GradientIntensity.
void ComputeGradientColor();

}

namespace platform {
class PictureBox;
}

namespace ModGarvoth {
// Copies src's whole picture (its pixel scale gives the size) onto dest at
// (StampX, StampY), or at (0, 0), leaving out the key colour.
void BlitTransparentAt(platform::PictureBox& dest, const platform::PictureBox& src, Colour key);
void BlitTransparent(platform::PictureBox& dest, const platform::PictureBox& src, Colour key);

// The shifted copies of a Shadow Draw segment, as the option boxes choose them.
void DrawParallelLines(float x1, float y1, float x2, float y2);

enum MirrorAxis : std::uint8_t { Vert = 0, Horiz = 1 };
// The mirror copy of a segment about the canvas's centre line for the axis,
// and the point-reflected copy when both mirror boxes are checked.
void DrawMirrorLine(float x1, float y1, float x2, float y2, std::uint8_t axis);

} // namespace ModGarvoth
