/*
 * Tests the platform's classic controls on a fresh host form. It covers which changes from code or
 * from the user raise Click or Change, when a label repaints, how option buttons on one container
 * act as a group, and how colours and numbers convert, round and refuse input. It also checks
 * which control keeps the rest of a mouse gesture, and that no control shows a Qt context menu.
 * Each test watches its controls through their event callbacks, a paint counter or a search for
 * open menus.
 */
#include "platform/buttons.h"
#include "platform/file_lists.h"
#include "platform/frame.h"
#include "platform/lists.h"
#include "platform/scrollbar.h"
#include "support/context_menus.h"
#include "support/qt_printers.h"
#include "platform/colour.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/text.h"
#include "platform/units.h"
#include "support/paint_count.h"

#include <QCheckBox>
#include <QTest>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>

namespace {
// Each test gets its own host form, so controls made in one test never share a container or a
// group with another's.
struct ControlsTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
};
} // namespace

TEST_F(ControlsTest, ACheckBoxClicksOnEveryRealChangeFromCodeOrUser)
{
    platform::CheckBox box(form, QStringLiteral("box"));
    std::vector<int> seen;
    // Click reads Value() when it runs, so `seen` records the value after each change, not before
    // it.
    box.Click = [&] { seen.push_back(box.Value()); };
    box.setValue(1);
    // A repeat of the value already held is no real change; the expected list shows it raises no
    // Click.
    box.setValue(1);
    box.setValue(0);
    // Clicking the inner QCheckBox stands for the user: it turns 0 into 1 and must raise Click
    // like a change from code, giving the third entry.
    box.widget()->findChild<QCheckBox*>()->click(); // the user's click
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    // A value of 3 is refused with RuntimeError.
    EXPECT_THROW(box.setValue(3), platform::RuntimeError);
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerFormAGroup)
{
    // Both buttons share one name and container and carry indices 0 and 1, so they form one group:
    // choosing b clears a.
    platform::OptionButton a(form, QStringLiteral("op"), 0), b(form, QStringLiteral("op"), 1);
    int clicksA = 0, clicksB = 0;
    a.Click = [&] { ++clicksA; };
    b.Click = [&] { ++clicksB; };
    a.setValue(true);
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(clicksA, 1);
    // a's one Click came from its own setValue(true); being cleared when b was chosen adds none.
    EXPECT_EQ(clicksB, 1) << "only the one chosen runs its Click";
}

TEST_F(ControlsTest, ALabelRunsChangeOnlyWhenItsCaptionReallyChanges)
{
    platform::Label label(form, QStringLiteral("label"));
    int changes = 0;
    label.Change = [&] { ++changes; };
    label.setCaption(QStringLiteral("a"));
    label.setCaption(QStringLiteral("a"));
    // An empty caption is a real change from "a": "a" counts once, the repeat nothing, the empty
    // caption once, 2 in all.
    label.setCaption(QString());
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, ALabelRepaintsOnlyWhenWhatItShowsChanges)
{
    platform::Label label(form, QStringLiteral("label"));
    label.Move(0, 0, 1500, 300);
    label.setCaption(QStringLiteral("X : 10"));
    label.setForeColor(0x00FFFF);
    form.Show();
    // Paints still owed from showing the form are done first, so the counter starts on a quiet
    // widget.
    ASSERT_TRUE(paintWhatIsOwed(label.widget()));
    PaintCount paints;
    label.widget()->installEventFilter(&paints);
    struct Step {
        const char* what;
        std::function<void()> set;
        int repaints;
    };
    const Step steps[] = {
        {"the same caption", [&] { label.setCaption(QStringLiteral("X : 10")); }, 0},
        {"the same colours and styles",
         [&] {
             label.setForeColor(0x00FFFF);
             // The back colour is set back to its own current value, which must cost no paint.
             label.setBackColor(label.BackColor());
             label.setBackStyle(1);
             label.setBorderStyle(0);
             label.setAlignment(0);
         },
         0},
        {"another caption", [&] { label.setCaption(QStringLiteral("X : 11")); }, 1},
        {"another fore colour", [&] { label.setForeColor(0x00FF00); }, 1},
        {"another back colour", [&] { label.setBackColor(0x000000); }, 1},
    };
    for (const Step& s : steps) {
        // Each step starts from a zero count, so its repaints are judged on their own.
        paints.clear();
        s.set();
        if (s.repaints) {
            // Waits until the expected paints have come; the short wait after it catches any paint
            // beyond them.
            EXPECT_TRUE(waitForPaint([&] { return paints.n >= s.repaints; })) << s.what;
        }
        QTest::qWait(30); // no more than that
        EXPECT_EQ(paints.n, s.repaints) << s.what;
    }
}

TEST_F(ControlsTest, VisibleIsTheControlsOwnFlag)
{
    platform::Label label(form, QStringLiteral("label"));
    form.Hide();
    EXPECT_TRUE(label.Visible());
    label.setVisible(false);
    EXPECT_FALSE(label.Visible());
    // A negative width is refused with RuntimeError.
    EXPECT_THROW(label.setWidth(-1), platform::RuntimeError);
}

TEST(Colours, RgbTakesHighChannelsAsFullAndRefusesNegativeOnes)
{
    // Red goes in the low byte and blue in the high one: 255, 128, 0 gives 0x0080FF.
    EXPECT_EQ(platform::RGB(255, 128, 0), 0x0080FF);
    // Channels above 255 are held to 255, so red 300 and blue 256 both come out full: 0xFF00FF.
    EXPECT_EQ(platform::RGB(300, 0, 256), 0xFF00FF);
    EXPECT_THROW(platform::RGB(0, -1, 0), platform::RuntimeError);
    EXPECT_EQ(platform::fromPixel(platform::toPixel(0x123456)), 0x123456);
}

TEST(Numbers, RoundingIsHalvesToEvenAndTextsAreInGeneralForm)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
    EXPECT_EQ(platform::CLng(2.5), 2);
    EXPECT_EQ(platform::CLng(3.5), 4);
    EXPECT_EQ(platform::CLng(-0.5), 0);
    // 32767.6 rounds to 32768, one past the 16-bit range, so CInt throws.
    EXPECT_THROW(platform::CInt(32767.6), platform::RuntimeError);
    EXPECT_THROW(platform::CByte(-1), platform::RuntimeError);
    EXPECT_EQ(platform::singleText(20.0f), QStringLiteral("20"));
    // 127/15 is printed to seven significant digits, as 8.466666.
    EXPECT_EQ(platform::singleText(127.0f / 15), QStringLiteral("8.466666"));
}

TEST_F(ControlsTest, TheRestOfAGestureBelongsToTheControlThatTookThePress)
{
    // A box inside a box that hides at its own press, as a float dropped by
    // a click does: Qt then hands the move and release to the box beneath.
    platform::PictureBox under(form, QStringLiteral("under"));
    platform::PictureBox over(under, QStringLiteral("over"));
    under.Move(0, 0, 100 * 15, 100 * 15);
    over.Move(10 * 15, 10 * 15, 20 * 15, 20 * 15);
    QStringList heard;
    auto note = [&](const char* what) {
        return [&heard, what](int b, int, float, float) { heard << QStringLiteral("%1 %2").arg(what).arg(b); };
    };
    under.MouseDown = note("under down");
    under.MouseMove = note("under move");
    under.MouseUp = note("under up");
    over.MouseDown = [&](int b, int, float, float) {
        heard << QStringLiteral("over down %1").arg(b);
        // Hiding `over` during its own press is what makes Qt send the move and release to
        // `under`.
        over.setVisible(false);
    };
    form.Show();

    QTest::mousePress(over.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(under.widget(), QPoint(50, 50));
    QTest::mouseRelease(under.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // Only over's press is heard: `under` gets neither the move nor the release of a gesture it
    // did not start.
    EXPECT_EQ(heard, QStringList{QStringLiteral("over down 1")});

    // Its own gestures it hears whole.
    heard.clear();
    // A move with no button held reports button 0; the moves and the release that follow the left
    // press report 1.
    QTest::mouseMove(under.widget(), QPoint(60, 60));
    QTest::mousePress(under.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseMove(under.widget(), QPoint(70, 60));
    QTest::mouseRelease(under.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 60));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("under move 0"), QStringLiteral("under down 1"),
                                  QStringLiteral("under move 1"), QStringLiteral("under up 1")}));
}

// The classic controls have no context menu: a right click on a scroll bar
// does not offer "Scroll here", nor one on a text box "Copy" and "Paste".
TEST_F(ControlsTest, NoControlShowsAContextMenuOfQtsOwn)
{
    platform::Frame panel(form, QStringLiteral("panel"));
    panel.Move(0, 0, 6000, 6000);
    platform::ScrollBar vertical(panel, QStringLiteral("vertical"), platform::ScrollBar::Vertical);
    platform::ScrollBar horizontal(panel, QStringLiteral("horizontal"), platform::ScrollBar::Horizontal);
    platform::TextBox single(panel, QStringLiteral("single"), platform::TextBox::SingleLine);
    platform::TextBox multi(panel, QStringLiteral("multi"));
    platform::ListBox list(panel, QStringLiteral("list"));
    platform::ComboBox combo(panel, QStringLiteral("combo"));
    platform::DriveListBox drives(panel, QStringLiteral("drives"));
    platform::DirListBox folders(panel, QStringLiteral("folders"));
    platform::FileListBox files(panel, QStringLiteral("files"));
    platform::CheckBox check(panel, QStringLiteral("check"));
    platform::OptionButton option(panel, QStringLiteral("option"));
    platform::CommandButton button(panel, QStringLiteral("button"));
    platform::PictureBox picture(panel, QStringLiteral("picture"));
    platform::Label label(panel, QStringLiteral("label"));
    multi.setScrollBars(3);
    multi.setText(QStringLiteral("some text\r\nto copy"));
    single.setText(QStringLiteral("text"));
    vertical.setMax(100);
    horizontal.setMax(100);
    list.AddItem(QStringLiteral("entry"));
    platform::Control* all[] = {&vertical, &horizontal, &single, &multi, &list, &combo, &drives,
                                &folders,  &files,      &check,  &option, &button, &picture, &label};
    // Each control is 375 twips high on a 400-twip pitch, so none overlaps; the last one ends at
    // 13 × 400 + 375 = 5575, inside the 6000-twip panel.
    for (int i = 0; i < int(std::size(all)); ++i)
        all[i]->Move(0, i * 400, 1500, 375);
    form.Show();

    // An empty list means that no context menu opened anywhere under the form's window.
    EXPECT_EQ(contextMenusUnder(form.window()), QStringList());
}
