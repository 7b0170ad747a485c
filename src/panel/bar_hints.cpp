// The hover hints of the value bars' labels: what the bar beside the label
// does in the current paint mode, with its value, in the help line and the
// label's tooltip.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/text.h"

#include <QString>
#include <initializer_list>

using namespace ModGarvoth;

namespace {

// How the bar's value v is written after a text.
enum class Shown : std::uint8_t {
    Nothing,
    Value,    // as it is
    Tenths,   // divided by 10, the way the panel shows offsets and sizes
    Style,    // the gradient style's word
    FillWord, // the fill style's word of Simple Shapes
};

struct BarHint {
    std::initializer_list<std::uint8_t> modes;
    // A second test beside the mode: the option box's value, or the bar's own.
    int checkIs = -1;
    int valueIs = -1;
    // Each text is the literal followed by the value as Shown; a null
    // literal is not written.
    const char* stats = nullptr;
    const char* help = nullptr;
    Shown helpShown = Shown::Nothing;
    const char* helpTail = nullptr;
    const char* tip = nullptr;
    Shown tipShown = Shown::Nothing;
    // The status line, then the tooltip, then the help line, instead of the
    // help line first.
    bool tipFirst = false;
};

QString shown(Shown how, int v)
{
    static const char* const kStyles[] = {"Diamond", "Square", "Circle", "Gradient"};
    static const char* const kFills[] = {"Solid", "Open", "H-Lines", "V-Lines", "Up\\", "Down\\", "++++", "xxxx"};
    switch (how) {
    case Shown::Nothing: return {};
    case Shown::Value: return QString::number(v);
    case Shown::Tenths: return platform::doubleText(v / 10.0);
    case Shown::Style: return v >= 0 && v < 4 ? QString::fromLatin1(kStyles[v]) : QString();
    case Shown::FillWord: return v >= 0 && v < 8 ? QString::fromLatin1(kFills[v]) : QString();
    }
    return {};
}

QString piece(const char* literal, Shown how, int v, const char* tail = nullptr)
{
    QString s = QString::fromLatin1(literal) + shown(how, v);
    if (tail)
        s += QString::fromLatin1(tail);
    return s;
}

// clang-format off
const BarHint kBar1[] = {
    {{FreehandPencil}, 1, -1, nullptr,
     "Click arrows to set AutoDraw Speed    Current Speed : ", Shown::Value,
     "    Set interval with the Interval arrows located to the left of the draw width controls",
     "Speed : ", Shown::Value},
    {{DrawLine, DrawShapes, ShadowDraw, PolygonsPlus}, -1, -1, nullptr,
     "Click arrows to set Offset    Current Offset : ", Shown::Tenths, nullptr, "Offset : ", Shown::Tenths},
    {{AirBrush}, -1, -1, nullptr,
     "Click arrows to set AirBrush Spread    Current Spread : ", Shown::Value, nullptr, "Spread : ", Shown::Value},
    {{Eraser}, -1, -1, nullptr,
     "Click arrows to set Eraser size    Curren Eraser size : ", Shown::Tenths, nullptr, "Eraser size : ",
     Shown::Tenths},
    // The bar's own change names the brush in the status line.
    {{Brushes}, -1, -1, nullptr, "Click arrows to select Brush", Shown::Nothing, nullptr, "", Shown::Nothing},
    {{GradientSpheres}, -1, -1, nullptr,
     "Click arrows to set Limit (Use Limit and Step to control radius of spheres)   Current Limit : ", Shown::Value,
     nullptr, "Limit : ", Shown::Value},
    {{BoxesNBubblez}, 0, -1, nullptr,
     "Click arrows to set Box Size    Current Size : ", Shown::Value, nullptr, "Box Size : ", Shown::Value},
    {{BoxesNBubblez}, 1, -1, nullptr,
     "Click arrows to set Bubble spread    Current Spread : ", Shown::Value, nullptr, "Spread : ", Shown::Value},
    {{CrazyLinez, GeoSpiralz}, -1, -1, nullptr,
     "Click arrows to select Equation   Current Equation : ", Shown::Value, nullptr, "Equation : ", Shown::Value},
    {{CircleFX}, -1, -1, nullptr,
     "Click arrows to set Step   Current Step : ", Shown::Value, nullptr, "Step : ", Shown::Value},
    {{FreehandSpiralz}, -1, -1, nullptr,
     "Click arrows to set Lines per Pass   Current value  : ", Shown::Value, nullptr, "Lines/Pass : ", Shown::Value},
    {{MiniGradients, CanvasGradients}, -1, -1, nullptr,
     "Click arrows to select style      Current Style : ", Shown::Style, nullptr, "", Shown::Style, true},
    {{MirrorDraw}, -1, -1, nullptr,
     "Click arrows to set Autodraw Speed   Current Speed  : ", Shown::Value, nullptr, "Current Speed : ",
     Shown::Value},
};

const BarHint kBar2[] = {
    // The fill word goes to the status line, the tooltip and the help line.
    {{DrawShapes}, -1, -1, "",
     "Click arrows to select fill style      Current Style : ", Shown::FillWord, nullptr, "", Shown::FillWord, true},
    {{Brushes}, -1, -1, nullptr,
     "Click arrows to set Brush size   Current Size : ", Shown::Value, nullptr, "Brush Size : ", Shown::Value},
    {{GradientSpheres}, -1, -1, nullptr,
     "Click arrows to set Step   Current Step : ", Shown::Value, nullptr, "Step : ", Shown::Value},
    {{BoxesNBubblez}, -1, -1, nullptr,
     "Click arrows to set Maximum Size   Current Max : ", Shown::Value, nullptr, "Max Size : ", Shown::Value},
    {{CircleFX}, -1, -1, nullptr,
     "Click arrows to set Radius   Current Radius : ", Shown::Value, nullptr, "Radius : ", Shown::Value},
    {{GeoSpiralz}, -1, -1, nullptr,
     "Click arrows to set Symmetry   Current Symmetry : ", Shown::Value, nullptr, "Symmetry : ", Shown::Value},
    {{MiniGradients, CanvasGradients}, -1, -1, nullptr,
     "Click arrows to set Squares Intensity   Current Intensity : ", Shown::Value, nullptr, "Intensity : ",
     Shown::Value},
};

const BarHint kBar3[] = {
    {{DrawShapes}, -1, 0, nullptr,
     "Click arrows to select Shape    Current Shape : Rectangle", Shown::Nothing, nullptr,
     "Current Shape : Rectangle", Shown::Nothing},
    {{DrawShapes}, -1, 1, nullptr,
     "Click arrows to select Shape    Current Shape : Box Gradient", Shown::Nothing, nullptr,
     "Current Shape : Box Gradient", Shown::Nothing},
    {{DrawShapes}, -1, 2, nullptr,
     "Click arrows to select Shape    Current Shape : Circle", Shown::Nothing, nullptr,
     "Current Shape : Circle", Shown::Nothing},
    {{DrawShapes}, -1, 3, nullptr, "Click arrows to select Shape", Shown::Nothing, nullptr, "!?", Shown::Nothing},
    {{GradientSpheres, BoxesNBubblez}, -1, -1, nullptr,
     "Click arrows to set Aspect ratio   Current Aspect : ", Shown::Value, nullptr, "Aspect : ", Shown::Value},
    {{CircleFX}, -1, -1, nullptr,
     "Click arrows to set Color Intensity    Current Intensity : ", Shown::Value, nullptr, "Color Intensity : ",
     Shown::Value},
    {{GeoSpiralz}, -1, -1, nullptr,
     "Click arrows to set Density   Current Density : ", Shown::Value, nullptr, "Density : ", Shown::Value},
    {{MiniGradients, CanvasGradients}, -1, -1, nullptr,
     "Click arrows to set Circles Aspect ratio   Current Aspect : ", Shown::Value, nullptr, "Aspect : ",
     Shown::Value},
};

const BarHint kBar4[] = {
    // The tooltip is left as the bar's change wrote it.
    {{GradientSpheres}, -1, -1, nullptr, "Click arrows to set Color Index"},
    {{CircleFX}, -1, -1, nullptr,
     "Click arrows to set Depth   Current Depth : ", Shown::Value, nullptr, "Depth : ", Shown::Value},
    {{GeoSpiralz}, -1, -1, nullptr,
     "Click arrows to set Style   Current Style : ", Shown::Value, nullptr, "Style : ", Shown::Value},
};

const BarHint kBar5[] = {
    {{CircleFX}, -1, -1, "Aspect : ",
     "Click arrows to set Aspect Ratio    Current Aspect Ratio : ", Shown::Value, nullptr, "Aspect Ratio : ",
     Shown::Value, true},
    // This offset is shown in twips, not divided by 10.
    {{GeoSpiralz}, -1, -1, nullptr,
     "Click arrows to set Offset    Current Offset : ", Shown::Value, nullptr, "Offset : ", Shown::Value},
};
// clang-format on

template <std::size_t N>
void showBarHint(FrmCanvas& f, int bar, platform::Label& label, const platform::ScrollBar& vVal,
                 const BarHint (&table)[N])
{
    // A bar the mode does not use has nothing to say.
    if (f.Shadow(bar).BorderColor() != panel::kOutlineInUse) {
        label.setToolTipText(QString());
        return;
    }
    const int v = vVal.Value();
    const int check = f.ckVal.Value();
    for (const BarHint& row : table) {
        bool ofMode = false;
        for (std::uint8_t m : row.modes)
            ofMode = ofMode || m == PaintMode;
        if (!ofMode || (row.checkIs >= 0 && check != row.checkIs) || (row.valueIs >= 0 && v != row.valueIs))
            continue;
        auto writeTip = [&] {
            if (row.tip)
                label.setToolTipText(piece(row.tip, row.tipShown, v));
        };
        if (row.tipFirst) {
            if (row.stats)
                f.lStats.setCaption(piece(row.stats, row.helpShown, v));
            writeTip();
            f.lHelp.setCaption(piece(row.help, row.helpShown, v, row.helpTail));
        } else {
            f.lHelp.setCaption(piece(row.help, row.helpShown, v, row.helpTail));
            writeTip();
        }
        return;
    }
}

} // namespace

void FrmCanvas::lVal1_MouseMove(int, int, float, float) { showBarHint(*this, 1, lVal1, vVal1, kBar1); }
void FrmCanvas::lVal2_MouseMove(int, int, float, float) { showBarHint(*this, 2, lVal2, vVal2, kBar2); }
void FrmCanvas::lVal3_MouseMove(int, int, float, float) { showBarHint(*this, 3, lVal3, vVal3, kBar3); }
void FrmCanvas::lVal4_MouseMove(int, int, float, float) { showBarHint(*this, 4, lVal4, vVal4, kBar4); }
void FrmCanvas::lVal5_MouseMove(int, int, float, float) { showBarHint(*this, 5, lVal5, vVal5, kBar5); }
