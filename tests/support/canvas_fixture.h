#pragma once
// A fresh main window for each test, started with fake services.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/gdi.h"
#include "support/fake_services.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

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
    }
    ~CanvasTest() override
    {
        platform::unloadAllForms();
        platform::setServices(nullptr);
        platform::setProgramEnding(false);
    }

    // The main window, loaded on first use as in the program.
    FrmCanvas& f() { return frmCanvas(); }

    // A canvas pixel, by pixel coordinates.
    static platform::Colour px(const platform::PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }
    // Twips of a pixel coordinate.
    static float tw(int pixels) { return static_cast<float>(pixels * 15); }

    FakeServices fake;
};
