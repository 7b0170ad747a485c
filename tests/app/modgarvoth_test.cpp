#include "app/modgarvoth.h"

#include <gtest/gtest.h>

using namespace ModGarvoth;

TEST(ModuleState, TheResetPutsEveryVariableBackToItsStartValue)
{
    // Through the names the code uses, so that a name bound to anything but
    // the one state is caught too.
    PaintMode = FreehandSpiralz;
    BaseColorIndex = 3;
    CurForeColor = CurBackColor = GradientColor = TransKeyColor = 0x123456;
    CurRed = CurGreen = CurBlue = 7;
    PenWidth = 9;
    DrawOffset = 40;
    GradientIntensity = 255;
    LastX = LastY = MirrorLastX = MirrorLastY = 1.5f;
    FilePath = QStringLiteral("Untitled.bmp");
    LinesPerPass = 12;
    SpiralRadius = 100000;
    SpiralAngle = 1.25;
    StampX = StampY = -3;
    TextOriginX = TextOriginY = 77;
    ASSERT_FALSE(state == State{});

    ResetState();

    EXPECT_TRUE(state == State{});
    EXPECT_EQ(TextOriginX, 0);
    EXPECT_EQ(TextOriginY, 0);
    EXPECT_TRUE(FilePath.isEmpty());
}
