/*
 * Tests for platform controls that keep their state in models and build their Qt widgets only when
 * their panel first shows, then keep the two in step. HiddenPanelTest puts controls on a frame
 * hidden from the start, with a scratch folder for file lists. ShownListTest puts a list of four
 * entries straight on a shown form and records its Click, MouseDown and MouseUp handlers, in the
 * order they run, in `heard`. Each test sets model properties or sends real mouse, key, focus or
 * help events, then compares what the models report with what the widgets hold.
 */
#include "platform/buttons.h"
#include "platform/errors.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {
struct HiddenPanelTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    platform::Frame panel{form, QStringLiteral("panel")};
    QTemporaryDir folder;

    // Hidden in the constructor, before any test adds a control, so no control on the panel has a
    // widget until a test sets it visible.
    HiddenPanelTest() { panel.setVisible(false); }
    // The file opened for writing is created empty and closed again when the temporary QFile goes
    // out of scope.
    void touch(const char* name) { QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly); }
};
} // namespace

TEST_F(HiddenPanelTest, TextAndListBoxesGetTheirWidgetsWhenThePanelFirstShowsShowingTheirModels)
{
    platform::TextBox text(panel, QStringLiteral("text"));
    platform::ListBox list(panel, QStringLiteral("list"));
    text.Move(0, 0, 1500, 900);
    // The model keeps "\r\n"; the widget is checked below to hold "\n", so the model offsets count
    // one more character than the widget's.
    text.setText(QStringLiteral("one\r\ntwo"));
    text.setFont(QStringLiteral("Arial"), 12, true);
    text.setToolTipText(QStringLiteral("tip"));
    // Offset 5 in "one\r\ntwo" is the "t" of "two": o, n, e, \r, \n take 0 to 4.
    text.setSelStart(5);
    text.setSelLength(3);
    list.AddItem(QStringLiteral("a"));
    list.AddItem(QStringLiteral("b"));
    list.setListIndex(1);
    form.Show();
    // Showing the form is not enough: the panel itself is still hidden.
    ASSERT_EQ(text.widget(), nullptr) << "nothing built while the panel is hidden";
    ASSERT_EQ(list.widget(), nullptr);
    EXPECT_EQ(text.Text(), QStringLiteral("one\r\ntwo")) << "the models work without their widgets";
    EXPECT_EQ(list.Text(), QStringLiteral("b"));

    panel.setVisible(true);
    auto* edit = qobject_cast<QPlainTextEdit*>(text.widget());
    auto* view = qobject_cast<QListWidget*>(list.widget());
    ASSERT_TRUE(edit && view);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("two"));
    EXPECT_EQ(edit->toolTip(), QStringLiteral("tip"));
    EXPECT_TRUE(edit->font().bold());
    // 1500 x 900 twips at 15 twips a pixel gives 100 x 60 pixels.
    EXPECT_EQ(edit->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(view->currentRow(), 1);
    // The widget's selection starts at 4 after the "\r\n" is cut to "\n", while the model still
    // reports 5.
    EXPECT_EQ(text.SelStart(), 5) << "making the widget changes no model";
    EXPECT_EQ(text.SelLength(), 3);
}

TEST_F(HiddenPanelTest, ControlsStackLightweightUnderWindowedEachInCreationOrder)
{
    // A late widget (the text box's, made on show) takes its place among the others.
    platform::Label first(panel, QStringLiteral("first"));
    platform::TextBox text(panel, QStringLiteral("text"));
    platform::CheckBox box(panel, QStringLiteral("box"));
    platform::Label second(panel, QStringLiteral("second"));
    form.Show();
    panel.setVisible(true);
    std::vector<QWidget*> order;
    for (QObject* o : panel.clientWidget()->children())
        if (o->isWidgetType())
            order.push_back(static_cast<QWidget*>(o));
    // Labels come first, then the windowed text box and check box, each group in the order the
    // controls were made, though the text box's widget was only made when the panel showed.
    EXPECT_EQ(order, (std::vector<QWidget*>{first.widget(), second.widget(), text.widget(), box.widget()}));
}

TEST_F(HiddenPanelTest, AHiddenFileListReadsItsFolderWhenUsedAShownOneAtOnce)
{
    touch("a.bmp");
    platform::FileListBox files(panel, QStringLiteral("files"));
    files.setPath(folder.path());
    files.setPattern(QStringLiteral("*.bmp"));
    // Made after the path and pattern were set but before the list is first read, so they count;
    // "*.bmp" matches "b.BMP", so the match ignores case, and "c.jpg" is left out.
    touch("b.BMP");
    touch("c.jpg");
    EXPECT_EQ(files.ListCount(), 2) << "read when first used";
    // Index 1 is "b.BMP", after "a.bmp".
    EXPECT_EQ(files.List(1), QStringLiteral("b.BMP"));
    files.setListIndex(1);

    form.Show();
    panel.setVisible(true);
    auto* view = qobject_cast<QListWidget*>(files.widget());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(view->currentRow(), 1);
    // The pattern now takes in "c.jpg" as well, and the shown widget has three rows without a
    // further read.
    files.setPattern(QStringLiteral("*.*"));
    EXPECT_EQ(view->count(), 3) << "a list on show follows at once";
    EXPECT_EQ(files.FileName(), QStringLiteral("b.BMP")) << "the chosen file stays chosen";
}

TEST_F(HiddenPanelTest, TheDriveListStartsOnTheRootWithoutRunningChange)
{
    platform::DriveListBox drives(panel, QStringLiteral("drives"));
    int changes = 0;
    drives.Change = [&] { ++changes; };
    // Choosing the root is the starting state: the list is read and index 0 chosen, and Change is
    // not run.
    drives.setDrive(QStringLiteral("/"));
    EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
    EXPECT_EQ(drives.ListIndex(), 0);
    EXPECT_GE(drives.ListCount(), 1);
    EXPECT_EQ(changes, 0);
    // A volume that does not exist throws rather than leaving the list on some other entry.
    EXPECT_THROW(drives.setDrive(QStringLiteral("/no such volume")), platform::RuntimeError);
}

namespace {
struct ShownListTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    platform::ListBox list{form, QStringLiteral("list")};
    QStringList heard;

    ShownListTest()
    {
        // 1500 twips each way is 100 x 100 pixels, tall enough for all four rows.
        list.Move(0, 0, 1500, 1500);
        for (const char* item : {"zero", "one", "two", "three"})
            list.AddItem(QString::fromLatin1(item));
        // Each handler writes what it saw at the moment it ran, so a wrong order or a stale
        // ListIndex or Text shows up in `heard`.
        list.Click = [this] { heard << QStringLiteral("click %1").arg(list.ListIndex()); };
        list.MouseDown = [this](int b, int s, float, float) {
            heard << QStringLiteral("down %1 %2 on %3").arg(b).arg(s).arg(list.Text());
        };
        list.MouseUp = [this](int b, int, float, float) { heard << QStringLiteral("up %1 on %2").arg(b).arg(list.Text()); };
        // The list sits on the form itself, so showing the form builds its widget; view() relies
        // on that.
        form.Show();
    }
    QListWidget& view() { return *qobject_cast<QListWidget*>(list.widget()); }
    QPoint rowCentre(int row) { return view().visualItemRect(view().item(row)).center(); }
    // Press and release at the same point, at the centre of the row's rectangle in viewport
    // coordinates.
    void click(Qt::MouseButton button, Qt::KeyboardModifiers keys, int row)
    {
        QTest::mousePress(view().viewport(), button, keys, rowCentre(row));
        QTest::mouseRelease(view().viewport(), button, keys, rowCentre(row));
    }
};
} // namespace

TEST_F(ShownListTest, APressOfEitherButtonSelectsTheItemUnderThePointerBeforeItsHandlersRun)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        int code, shift;
    };
    // The button code is 1 for left and 2 for right; the shift code is 2 with Ctrl held.
    const Case cases[] = {{Qt::LeftButton, Qt::NoModifier, 1, 0},
                          {Qt::RightButton, Qt::NoModifier, 2, 0},
                          {Qt::RightButton, Qt::ControlModifier, 2, 2},
                          {Qt::LeftButton, Qt::ControlModifier, 1, 2}};
    for (const Case& c : cases) {
        // Traces each case as a two-digit number, for example 22 for a right press with Ctrl.
        SCOPED_TRACE(c.code * 10 + c.shift);
        list.setListIndex(0);
        heard.clear();
        click(c.button, c.keys, 2);
        EXPECT_EQ(list.ListIndex(), 2);
        // Click runs first, with the new index already set, then MouseDown and MouseUp, both
        // seeing the chosen entry's text "two".
        EXPECT_EQ(heard, (QStringList{QStringLiteral("click 2"), QStringLiteral("down %1 %2 on two").arg(c.code).arg(c.shift),
                                      QStringLiteral("up %1 on two").arg(c.code)}));
        // A second press on the chosen entry keeps it chosen, Ctrl or not.
        heard.clear();
        click(c.button, c.keys, 2);
        EXPECT_EQ(list.ListIndex(), 2);
        // A Ctrl press on an entry already chosen would otherwise risk clearing the selection;
        // here it stays chosen and Click does not run again.
        EXPECT_TRUE(view().item(2)->isSelected());
        EXPECT_EQ(heard, (QStringList{QStringLiteral("down %1 %2 on two").arg(c.code).arg(c.shift),
                                      QStringLiteral("up %1 on two").arg(c.code)}));
    }
}

TEST_F(HiddenPanelTest, ADoubleClickOnATextBoxIsItsHandlersAloneWithNoWordLeftSelected)
{
    platform::TextBox multi(panel, QStringLiteral("multi"));
    platform::TextBox single(panel, QStringLiteral("single"), platform::TextBox::SingleLine);
    multi.Move(0, 0, 3000, 900);
    single.Move(0, 1000, 3000, 300);
    int doubleClicks = 0;
    for (platform::TextBox* box : {&multi, &single}) {
        box->setText(QStringLiteral("alpha beta"));
        box->DblClick = [&] { ++doubleClicks; };
    }
    form.Show();
    panel.setVisible(true);
    auto* edit = qobject_cast<QPlainTextEdit*>(multi.widget());
    auto* line = qobject_cast<QLineEdit*>(single.widget());
    ASSERT_TRUE(edit && line);

    QTextCursor insideBeta(edit->document());
    // Position 7 is inside "beta", which starts at 6 in "alpha beta".
    insideBeta.setPosition(7);
    const QPoint onBeta = edit->cursorRect(insideBeta).center();
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, onBeta);
    // A point 20 pixels from the line edit's right edge, which falls on "beta" in a box 200 pixels
    // wide.
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() - 20, line->height() / 2));
    EXPECT_EQ(doubleClicks, 2);
    EXPECT_EQ(multi.Text(), QStringLiteral("alpha beta")) << "the box clears nothing itself";
    EXPECT_EQ(single.Text(), QStringLiteral("alpha beta"));
    // With a DblClick handler set, the widget's own word selection is suppressed in both kinds of
    // box.
    EXPECT_FALSE(edit->textCursor().hasSelection());
    EXPECT_FALSE(line->hasSelectedText());
    EXPECT_EQ(multi.SelLength(), 0);

    // Without a handler the box keeps its own double-click: the word.
    multi.DblClick = nullptr;
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, onBeta);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("beta"));
}

// A clipboard whose owner has gone (a program that copied and ended with no
// clipboard manager) offers data with no format at all; Ctrl+V then must
// paste nothing, not bring the program down.
TEST_F(HiddenPanelTest, PastingAClipboardThatOffersNoFormatChangesNoTextBox)
{
    platform::TextBox multi(panel, QStringLiteral("multi"));
    platform::TextBox single(panel, QStringLiteral("single"), platform::TextBox::SingleLine);
    multi.Move(0, 0, 3000, 900);
    single.Move(0, 1000, 3000, 300);
    multi.setText(QStringLiteral("keep"));
    single.setText(QStringLiteral("keep"));
    form.Show();
    panel.setVisible(true);

    struct Case { const char* what; QMimeData* data; QString expected; };
    // The clipboard takes ownership of each QMimeData given to setMimeData, so none of them is
    // deleted here.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("+"));
    // An empty QMimeData offers no format at all; the text case shows that pasting still works
    // once there is something to paste.
    for (const Case& c : {Case{"no format", new QMimeData, QStringLiteral("keep")},
                          Case{"text", text, QStringLiteral("keep+")}}) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setMimeData(c.data);
        for (platform::TextBox* box : {&multi, &single}) {
            box->setText(QStringLiteral("keep"));
            QWidget* edit = box->widget();
            edit->setFocus();
            // Moving the cursor to the end makes a pasted "+" land after "keep".
            if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
                plain->moveCursor(QTextCursor::End);
            else
                qobject_cast<QLineEdit*>(edit)->end(false);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->Text(), c.expected);
        }
    }
}

// A list box has no side scroll bar: an entry cut at its right edge shows
// whole in the tooltip, and elsewhere the list's own tooltip shows.
TEST_F(ShownListTest, AnEntryCutAtTheRightEdgeShowsWholeInTheTooltip)
{
    const QString longName = QStringLiteral("A Font Family With A Rather Long Name");
    list.AddItem(longName);
    list.setToolTipText(QStringLiteral("Current Font : zero"));
    // Lets the list lay out its new fifth row before its width is measured.
    QCoreApplication::processEvents();
    ASSERT_GT(view().fontMetrics().horizontalAdvance(longName), view().viewport()->width()) << "the name is cut";
    EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
    // Shows the tip for a point in the viewport by sending a help event as a hover would, and
    // returns its text, or an empty string when no tip is visible.
    auto tipAt = [&](QPoint at) {
        // Gone at once: hideText() lets a tip fade.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                w->hide();
        QHelpEvent e(QEvent::ToolTip, at, view().viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view().viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Row 4 is the long name just added, cut at the right edge.
    EXPECT_EQ(tipAt(rowCentre(4)), longName);
    EXPECT_EQ(tipAt(rowCentre(1)), QStringLiteral("Current Font : zero")) << "a name that fits";
    // Two pixels above the bottom of the 100-pixel view, below the five rows, where the list's own
    // tooltip applies.
    EXPECT_EQ(tipAt(QPoint(5, view().viewport()->height() - 2)), QStringLiteral("Current Font : zero")) << "below the entries";
    list.setToolTipText(QString());
    // With no list tooltip set, an entry that fits shows no tip at all.
    EXPECT_EQ(tipAt(rowCentre(1)), QString());
    QToolTip::hideText();
}

TEST_F(ShownListTest, TakingTheKeyboardChoosesNoEntry)
{
    // Emptied and filled again (as a file list read afresh), with nothing
    // chosen, then given the keyboard by each way a window hands it on.
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(int(reason));
        // Clearing the list leaves nothing chosen, which is the state a focus event must not
        // change.
        list.Clear();
        for (const char* item : {"big.bmp", "walk1.bmp"})
            list.AddItem(QString::fromLatin1(item));
        heard.clear();
        view().clearFocus();
        // The event goes straight to the view with the given reason, so no real window activation
        // is needed.
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(&view(), &in);
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_TRUE(heard.isEmpty()) << heard.join(", ").toStdString();
    }
}
