// The main window's shortcut table, driven with key codes.
#include "support/canvas_fixture.h"
#include "app/frm_full.h"

#include <functional>

using namespace ModGarvoth;

namespace {
// Each test starts from the main window shown in Freehand Pencil mode, so F9 and Insert act as
// that mode dictates until a test picks another.
struct KeysTest : CanvasTest {
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        w.Show();
        w.mPencil.choose();
        return w;
    }
    // A key is a press and then its release, both sent through the main window's handlers, never
    // to a focused control.
    void key(int code) { c.Form_KeyDown(code, 0), c.Form_KeyUp(code, 0); }
};
} // namespace

TEST_F(KeysTest, TheNumberKeysPickTheBasicColours)
{
    struct Case {
        int code;
        platform::Colour colour;
        int base; // the basic colour afterwards
    };
    // The cases run in order on one window, so each starts from the previous one's state: '8'
    // comes after keypad 6 and shows that grey keeps the basic colour at 6.
    const Case cases[] = {
        {'2', 0x0000FF, 1},  {'5', 0x00FFFF, 4},  {'7', 0xFF00FF, 6},  {'1', 0xFFFFFF, 0},
        {97, 0x0000FF, 1},   {102, 0xFF00FF, 6}, // keypad digits with Num Lock on
        {'8', 0x9B9B9B, 6},  // grey: the basic colour stays
    };
    for (const Case& k : cases) {
        key(k.code);
        EXPECT_EQ(CurForeColor, k.colour) << k.code;
        EXPECT_EQ(c.lForclr.BackColor(), k.colour) << k.code;
        EXPECT_EQ(BaseColorIndex, k.base) << k.code;
    }
}

TEST_F(KeysTest, EnterAndShiftJumpToTheKeyboardLimits)
{
    // Enter and Shift jump straight to the keyboard's upper and lower widths, 24 and 4, and move
    // the bar and its label with the pen.
    key(13);
    EXPECT_EQ(PenWidth, 24);
    EXPECT_EQ(c.vPencil.Value(), 24);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 24"));
    key(16);
    EXPECT_EQ(PenWidth, 4);
    EXPECT_EQ(c.vPencil.Value(), 4);
}

TEST_F(KeysTest, F7AndF8StepTheWidthIntervalWithin20To400)
{
    // Twelve F8 presses are more than enough to reach the floor, so the extra presses show it
    // holds at 20; likewise forty F7 presses hold at 400.
    for (int i = 0; i < 12; ++i)
        key(119); // F8
    EXPECT_EQ(c.tPenUp.Interval(), 20);
    EXPECT_EQ(c.tPenDwn.Interval(), 20);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Current Draw Width Interval : 20"));
    for (int i = 0; i < 40; ++i)
        key(118); // F7
    EXPECT_EQ(c.tPenUp.Interval(), 400);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Current Draw Width Interval : 400"));
}

TEST_F(KeysTest, SpaceCopiesTheCanvasAndKShowsTheShortcuts)
{
    // One green pixel at the canvas origin is enough to tell the copied picture, and the undo
    // picture saved first, from a blank one.
    c.PicPaint.Line(0, 0, 0, 0, 0x00FF00);
    key(32);
    ASSERT_EQ(fake.clipboard.size(), QSize(800, 584));
    EXPECT_EQ(platform::GetPixel(fake.clipboard, 0, 0), 0x00FF00);
    EXPECT_EQ(px(c.PicUndo, 0, 0), 0x00FF00) << "Space saves the undo pictures first";

    key('K');
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].first, QStringLiteral("Keyboard Shortcuts"));
    // The shortcut text is split on CR LF: 24 lines, with a blank line at index 21 before the
    // closing note.
    const QStringList lines = fake.messages[0].second.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("Copy : SpaceBar"));
    EXPECT_EQ(lines[1], QStringLiteral("Paste:  Insert Key"));
    EXPECT_EQ(lines[20], QStringLiteral("Magenta : 7 key (Num 6)"));
    EXPECT_EQ(lines[21], QString());
    EXPECT_EQ(lines[23], QStringLiteral("shortcuts are disabled)"));
}

TEST_F(KeysTest, TheGuideColoursAndTheHelpFrame)
{
    CurForeColor = 0x112233;
    CurBackColor = 0x445566;
    // 'C' colours one guide line with the fore colour and the other with the back colour.
    key('C');
    EXPECT_EQ(c.lnX.BorderColor(), 0x112233);
    EXPECT_EQ(c.lnPY.BorderColor(), 0x445566);
    key(113); // F2
    EXPECT_TRUE(c.fHelp.Visible());
    key(113);
    EXPECT_FALSE(c.fHelp.Visible());
    // A third F2 shows the frame again, so the close button is what hides it here.
    key(113);
    c.cXhelp.press();
    EXPECT_FALSE(c.fHelp.Visible());
}

TEST_F(KeysTest, F9OpensTheFullScreenWindowOnlyInFreehandSpiralz)
{
    // In Freehand Pencil mode F9 does nothing; only after choosing Freehand Spiralz does it hide
    // the main window.
    key(120);
    EXPECT_TRUE(c.Visible());
    c.mSpr3.choose();
    key(120);
    EXPECT_FALSE(c.Visible());
    EXPECT_TRUE(frmFull().Visible());
    frmFull().userClosing();
    EXPECT_TRUE(c.Visible());
}

// Insert does what the "Paste (Insert)" item may do: in the modes that show
// the second surface the item is disabled, and a paste would float unseen
// under the surface.
TEST_F(KeysTest, InsertPastesOnlyWhereThePasteItemIsEnabled)
{
    fake.clipboard = QImage(30, 20, QImage::Format_RGB32);
    fake.clipboard.fill(Qt::red);
    struct Case {
        const char* name;
        std::function<void()> enter;
        bool pastes;
    };
    const Case cases[] = {
        {"Freehand Spiralz", [&] { c.mSpr3.choose(); }, false},
        {"MiniSpirals", [&] { c.mSpr3.choose(), c.ckVal2.setValue(1); }, false},
        {"FloodFill", [&] { c.mFF.choose(); }, false},
        {"3D Text", [&] { c.mText.choose(); }, false},
        {"Freehand Pencil", [&] { c.mPencil.choose(); }, true},
    };
    for (const Case& k : cases) {
        k.enter();
        // The mode is read before the key so that a refused paste can be shown to leave it
        // unchanged.
        const int mode = PaintMode;
        key(45);
        EXPECT_EQ(c.mnuPaste.Enabled(), k.pastes) << k.name;
        EXPECT_EQ(PaintMode, k.pastes ? PasteImage : mode) << k.name;
        EXPECT_EQ(c.pTemp.Visible(), k.pastes) << k.name;
        EXPECT_EQ(c.tTemp.Enabled(), k.pastes) << k.name;
    }
}

TEST_F(KeysTest, WhileATextPanelShowsOnlyTheFirstGroupActs)
{
    c.fShad.setVisible(true);
    const platform::Colour fore = CurForeColor;
    // Shift is among the ignored keys here, so the pen width stays at 1, while Enter below still
    // sets 24.
    for (int code : std::initializer_list<int>{'Z', 'C', 'K', 32, 8, 20, '3', '8', 16})
        key(code);
    EXPECT_TRUE(fake.popups.empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.clipboard.isNull());
    EXPECT_FALSE(c.lnX.Visible());
    EXPECT_EQ(CurForeColor, fore);
    EXPECT_EQ(PenWidth, 1);
    // The first group still acts.
    key(13);
    EXPECT_EQ(PenWidth, 24);
    key(100); // keypad 4
    EXPECT_EQ(CurForeColor, 0x00FFFF);
    key(123); // F12
    EXPECT_EQ(c.vColmode.Value(), 2);
    key(113);
    EXPECT_TRUE(c.fHelp.Visible());
}

TEST_F(KeysTest, TheDirectionButtonsHintAndJoke)
{
    // Hovering a direction button puts its hint in the help label; the tooltip is empty until Gpen
    // mode is chosen.
    c.opVert_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to engage/disengage horizontal or vertical option"));
    EXPECT_EQ(c.opVert(0).ToolTipText(), QString());
    c.mGpen.choose();
    c.opVert_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(c.opVert(0).ToolTipText().isEmpty());
}
