#pragma once
// The blender with its two images put in place by hand, in either mode.
#include "support/test_pictures.h"
#include "tools/blend/frm_blend.h"
#include "tools/fake_main_window.h"

#include <QImage>

namespace blendtest {

constexpr int kLeft = 1, kRight = 2, kCtrl = 2;
const QString kResting = QStringLiteral(" Brindlewick Image Blender");
const QString kProcessing = QStringLiteral("Processing... Please Wait");

inline QRgb at(const QImage& img, int x, int y)
{
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u;
}

// The classic colour order, 0x00BBGGRR.
inline platform::Colour bgr(QRgb c) { return qRed(c) | qGreen(c) << 8 | qBlue(c) << 16; }

class BlendFixture : public ToolsTest {
protected:
    BlendFixture()
    {
        // As the window's load leaves them.
        w().mSave.setVisible(false);
        w().mNew.setVisible(false);
    }
    FrmBlend& w() { return frmBlend(); }

    // A picture into an image box of its size, as a load leaves it.
    static void put(platform::PictureBox& box, const QImage& img)
    {
        box.Move(0, 0, img.width() * 15.0, img.height() * 15.0);
        box.setPicture(img);
    }
    void images(const QImage& one, const QImage& two)
    {
        put(w().pT1, one);
        put(w().pT2, two);
        w().lPath2.setCaption(QStringLiteral("two.bmp"));
    }
    void blendMode(int percent)
    {
        w().BlueScreenMode = false;
        w().vVal.setMax(10);
        w().vVal.setMin(90);
        w().vVal.setValue(percent);
    }
    // The mode command, then image two shown for erasing as its load shows it.
    void blueScreenMode()
    {
        w().mBlue.choose();
        w().pT2.setVisible(true);
    }
    // The run button, then the timer's tick when it was started.
    void run()
    {
        w().cGo_Click();
        if (w().tGo.Enabled())
            w().tGo_Timer();
    }
};

} // namespace blendtest
