#pragma once
// The full-screen spiral window: the rings of Freehand Spiralz over the whole
// screen. It keeps no settings of its own but its draw width: it reads the
// main window's colour mode, variance, colours, spiral style, lines per pass,
// width limits and hold option at each use, and its keys change them there.
// F9 hands the main window back and throws the picture away.
#include "engine/spiral_ring.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"
#include "platform/timer.h"

#include <cstdint>

class FrmFull : public platform::Form {
public:
    FrmFull();
    void load() override { Form_Load(); }

    // The drawing surface, which takes every key of the window.
    platform::PictureBox pPix{*this, "pPix"};
    // The one undo level: the surface as the last left press found it.
    platform::PictureBox PicUndo{*this, "PicUndo"};
    platform::Timer tPenUp{"tPenUp", 120};
    platform::Timer tPenDwn{"tPenDwn", 120};
    platform::Timer tGrad{"tGrad", 1};
    platform::Timer tDclrz{"tDclrz", 10};

    // The surface's draw width in pixels.
    std::uint8_t FullPenWidth = 0;
    // This window's own ring being drawn and the ring new rings join.
    engine::RingState ring;

    void Form_Load();
    void pPix_KeyDown(int keyCode, int shift);
    void pPix_KeyUp(int keyCode, int shift);
    void pPix_MouseDown(int button, int shift, float x, float y);
    void pPix_MouseMove(int button, int shift, float x, float y);
    void pPix_MouseUp(int button, int shift, float x, float y);
    void tPenUp_Timer() { WidenFullPenStep(); }
    void tPenDwn_Timer() { NarrowFullPenStep(); }
    void tGrad_Timer();
    void tDclrz_Timer();

    void IncreaseLinesPerPass();
    void DecreaseLinesPerPass();
    void ToggleSpiralStyle();
    void IncreasePenRepeatInterval();
    void DecreasePenRepeatInterval();
    void NextColorMode();
    void PrevColorMode();
    void StopPenTimers();
    void WidenFullPenStep();
    void NarrowFullPenStep();
    void ComputeFullGradientColor();
    static float GetFullLineAngle(float x1, float y1, float x2, float y2);

    // F9: the main window comes back and this window is thrown away.
    void BackToMainWindow();

private:
    void setSpiralScale();
    // The colour mode's step, then the surface's colour.
    void colourStep();
    // The width, its bar and its label, as one step.
    void showWidth(int width);
};

FrmFull& frmFull();
