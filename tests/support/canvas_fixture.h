#pragma once
// A fresh main window for each test, started with fake services.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/gdi.h"
#include "support/expected_errors.h"
#include "support/fake_services.h"
#include "support/qt_printers.h"
#include "tools/kit/tool_fields.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <vector>

class CanvasTest : public ::testing::Test {
protected:
    // In the constructor, so that fixtures built on this one find the fakes
    // in place when their own members start the window.
    CanvasTest()
    {
        platform::setProgramEnding(false);
        platform::setServices(&fake);
        ModGarvoth::ResetState();
        platform::unloadAllForms();
        tools::resetToolFields();
    }
    ~CanvasTest() override
    {
        platform::unloadAllForms();
        tools::resetToolFields();
        platform::setServices(nullptr);
        platform::setProgramEnding(false);
    }

    // The main window, loaded on first use as in the program.
    FrmCanvas& f() { return frmCanvas(); }

    // A canvas pixel, by pixel coordinates.
    static platform::Colour px(const platform::PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }
    // Twips of a pixel coordinate.
    static float tw(int pixels) { return static_cast<float>(pixels * 15); }

    // A canvas of the window's width and the given height in pixels, marked
    // as drawn on so that it keeps its size.
    void tallCanvas(int heightPixels)
    {
        ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
        f().PicPaint.setHeight(heightPixels * 15.0);
        f().Form_Resize();
    }

    FakeServices fake;
};

// The items of a menu that choose something (no submenus, no separators),
// in menu order.
inline void menuLeaves(platform::MenuItem& menu, std::vector<platform::MenuItem*>& leaves)
{
    for (platform::MenuItem* item : menu.items()) {
        if (!item->items().empty())
            menuLeaves(*item, leaves);
        else if (item->Caption() != QLatin1String("-"))
            leaves.push_back(item);
    }
}

// The items of the Toolz menu that choose a paint mode: its leaves less the
// commands that act on a waiting selection.
inline std::vector<platform::MenuItem*> modeItems(FrmCanvas& c)
{
    std::vector<platform::MenuItem*> leaves, modes;
    menuLeaves(c.mToolz, leaves);
    const platform::MenuItem* commands[] = {&c.mSaveSel, &c.mIvSel, &c.mMirSel, &c.m22,
                                            &c.m44,      &c.m66,    &c.m88,     &c.mCpySel};
    for (platform::MenuItem* item : leaves)
        if (std::find(std::begin(commands), std::end(commands), item) == std::end(commands))
            modes.push_back(item);
    return modes;
}

// A picture box outside the main window on which a test draws what it
// expects the canvas to show.
struct ScratchBox {
    platform::Form host{QStringLiteral("host"), false};
    platform::PictureBox box{host, QStringLiteral("scratch")};

    // Black, with the size, draw width and font of the given box.
    void like(const platform::PictureBox& other)
    {
        box.Move(0, 0, other.Width(), other.Height());
        box.setBackColor(0x000000);
        box.setDrawWidth(other.DrawWidth());
        box.setFontName(other.FontName());
        box.setFontSize(other.FontSize());
        box.setFontBold(other.FontBold());
    }
    // How many pixels differ from the other box's, -1 when the sizes differ;
    // the first in `first`.
    int differences(const platform::PictureBox& other, QPoint* first = nullptr) const
    {
        const QImage a = rgb(other), b = rgb(box);
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if ((pa[x] ^ pb[x]) & 0xFFFFFF) {
                    if (n++ == 0 && first)
                        *first = QPoint(x, y);
                }
        }
        return n;
    }
    // How many pixels of a box have the colour.
    static int count(const platform::PictureBox& b, platform::Colour colour)
    {
        const QImage img = rgb(b);
        const QRgb want = platform::toPixel(colour) & 0xFFFFFF;
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                n += (p[x] & 0xFFFFFF) == want;
        }
        return n;
    }
    static QImage rgb(const platform::PictureBox& b) { return b.Image().convertToFormat(QImage::Format_RGB32); }
};
