#include "support/canvas_fixture.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QMainWindow>

using namespace ModGarvoth;

TEST_F(CanvasTest, TheProgramStartsWithTheDefaultsOfTheStartTable)
{
    FrmCanvas& c = f();
    EXPECT_EQ(PaintMode, FreehandSpiralz);
    EXPECT_EQ(c.vColmode.Value(), Rainbow);
    EXPECT_EQ(CurForeColor, 0xFFFFFF);
    EXPECT_EQ(CurBackColor, 0x808080);
    EXPECT_EQ(BaseColorIndex, 0);
    EXPECT_EQ(PenWidth, 1);
    EXPECT_EQ(DrawOffset, 40);
    EXPECT_EQ(LinesPerPass, 12);
    EXPECT_EQ(c.SquaresIntensity, 2);
    EXPECT_EQ(c.AirSpread, 5);
    EXPECT_EQ(c.AutoDrawSpeed, 4);
    EXPECT_EQ(c.AutoDrawX, 500);
    EXPECT_EQ(c.AutoDrawY, 500);
    EXPECT_FALSE(c.CanvasLocked);
    EXPECT_EQ(FilePath, QString());
    EXPECT_EQ(c.Width(), 13760);
    EXPECT_EQ(c.Height(), 10545);
    EXPECT_EQ(c.PicPaint.Width(), 12000);
    EXPECT_EQ(c.PicPaint.Height(), 8760);
    EXPECT_EQ(px(c.PicPaint, 0, 0), 0x000000);
    EXPECT_EQ(px(c.PicPaint, 799, 583), 0x000000);
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 800 x 584"));
    // The start mode paints on the second surface, over the canvas.
    EXPECT_TRUE(c.pPix.Visible());
    EXPECT_FALSE(c.PicPaint.Visible());
    EXPECT_EQ(c.CanvasPointer, 2);
    EXPECT_EQ(c.lMode.Caption(), QStringLiteral("Freehand Spiralz"));
    EXPECT_TRUE(fake.messages.empty());
}

// A narrow screen is warned once. The start size is larger than a small
// screen's work area: the window is made no larger than that, with its
// frame's top-left, title bar and menus on it, and the canvas follows the
// window as after a user's resize. A screen that holds it keeps the size.
TEST_F(CanvasTest, ANarrowScreenIsWarnedOnceAndTheWindowKeepsToItsWorkArea)
{
    struct Case {
        const char* what;
        QSize screen;
        QRect work; // null: the whole screen
        bool warned;
    };
    const Case cases[] = {
        {"640 x 480", {640, 480}, {}, true},
        {"800 x 600", {800, 600}, {}, true},
        {"1024 x 768, a panel along the top", {1024, 768}, {0, 60, 1024, 708}, false},
        {"1280 x 1024", {1280, 1024}, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        platform::unloadAllForms();
        fake.messages.clear();
        fake.screen = k.screen;
        fake.work = k.work;
        const QRect area = fake.workArea();
        FrmCanvas& c = f();
        c.Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(fake.messages.size(), k.warned ? 1u : 0u);
        if (k.warned) {
            EXPECT_EQ(fake.messages[0].first, QStringLiteral("Optimize Display..."));
            EXPECT_EQ(fake.messages[0].second, QStringLiteral("1024x768 Screen Resolution is recommended"));
        }
        const QRect frame = c.window()->frameGeometry();
        if (area.width() * 15 > 13760 + 300 && area.height() * 15 > 10545 + 300) {
            EXPECT_EQ(c.Width(), 13760);
            EXPECT_EQ(c.Height(), 10545);
        } else {
            EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                              << frame.height();
            EXPECT_EQ(QPointF(c.Left(), c.Top()), QPointF(frame.topLeft() * 15));
        }
        EXPECT_TRUE(area.contains(frame.topLeft()));
        // The layout followed the window's size.
        EXPECT_EQ(c.fMax.Width(), c.Width() - 1760);
        EXPECT_EQ(c.fMax.Height(), c.Height() - 1785);
        EXPECT_EQ(c.PicPaint.Width(), c.fMax.Width());
        EXPECT_EQ(c.PicPaint.Height(), c.fMax.Height());
        const QString size = QStringLiteral(" %1 x %2").arg(qRound(c.PicPaint.Width() / 15)).arg(qRound(c.PicPaint.Height() / 15));
        EXPECT_TRUE(c.Caption().endsWith(size))
            << c.Caption().toStdString() << " " << c.PicPaint.Width() << " x " << c.PicPaint.Height();
    }
    fake.work = {};
}

TEST_F(CanvasTest, TheFontListsLeaveOutTheFirstScreenFont)
{
    FrmCanvas& c = f();
    for (platform::ListBox* list : {&c.lstFont, &c.lstShad}) {
        ASSERT_EQ(list->ListCount(), 2);
        EXPECT_EQ(list->List(0), QStringLiteral("Second Font"));
        EXPECT_EQ(list->List(1), QStringLiteral("Third Font"));
    }
}

// A family that draws symbols instead of letters is left out, so every
// text mode starts on one that writes letters.
TEST_F(CanvasTest, TheFontListsLeaveOutFamiliesThatCannotWriteLetters)
{
    fake.fonts = QStringList{QStringLiteral("First"), QStringLiteral("Pictures"), QStringLiteral("Letters"),
                             QStringLiteral("Symbols"), QStringLiteral("More Letters")};
    fake.symbolFonts = QStringList{QStringLiteral("Pictures"), QStringLiteral("Symbols")};
    FrmCanvas& c = f();
    for (platform::ListBox* list : {&c.lstFont, &c.lstShad}) {
        ASSERT_EQ(list->ListCount(), 2) << list->Name().toStdString();
        EXPECT_EQ(list->List(0), QStringLiteral("Letters"));
        EXPECT_EQ(list->List(1), QStringLiteral("More Letters"));
    }
    c.mText.choose();
    EXPECT_EQ(c.pPix.FontName(), QStringLiteral("Letters")) << "3D Text's default";
    c.mTxBrush.choose();
    EXPECT_EQ(c.lstFont.Text(), QStringLiteral("Letters")) << "the Text Brush's default";
}

// On this machine's own fonts, the family every text mode starts on writes
// Latin letters as Qt's font database knows them.
TEST_F(CanvasTest, TheDefaultScreenFontWritesLatin)
{
    // The real list, and the real answer for each family.
    fake.fonts = platform::qtServices().screenFonts();
    fake.symbolFonts.clear();
    for (const QString& family : fake.fonts)
        if (!platform::qtServices().writesLatin(family))
            fake.symbolFonts << family;
    FrmCanvas& c = f();
    ASSERT_GE(c.lstFont.ListCount(), 1);
    c.mText.choose();
    const QString family = c.pPix.FontName();
    EXPECT_EQ(family, c.lstFont.List(0));
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    EXPECT_TRUE(systems.contains(QFontDatabase::Latin)) << family.toStdString();
    EXPECT_FALSE(systems.contains(QFontDatabase::Symbol)) << family.toStdString();
}

TEST_F(CanvasTest, ClosingLeavesTheCanvasWithTheSecondSurfaceOnTheClipboard)
{
    FrmCanvas& c = f();
    c.pPix.Line(0, 0, 0, 0, 0x0000FF); // drawn on the second surface only
    EXPECT_THROW(c.Form_Unload(), platform::EndProgramSignal);
    EXPECT_TRUE(fake.ended);
    ASSERT_FALSE(fake.clipboard.isNull());
    EXPECT_EQ(fake.clipboard.size(), QSize(800, 584));
    EXPECT_EQ(platform::GetPixel(fake.clipboard, 0, 0), 0x0000FF);
}

TEST_F(CanvasTest, ExitAndEscEndAtOnceWithoutTouchingTheClipboard)
{
    fake.clipboard = QImage(3, 3, QImage::Format_RGB32);
    EXPECT_THROW(f().mnuExit_Click(), platform::EndProgramSignal);
    EXPECT_TRUE(fake.ended);
    EXPECT_TRUE(platform::programEnding());

    platform::setProgramEnding(false);
    fake.ended = false;
    EXPECT_THROW(f().Form_KeyDown(27, 0), platform::EndProgramSignal);
    EXPECT_TRUE(fake.ended);
    EXPECT_EQ(fake.clipboardClears, 0);
    EXPECT_EQ(fake.clipboard.size(), QSize(3, 3));
}
