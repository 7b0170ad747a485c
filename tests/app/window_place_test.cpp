// Where windows open: centred over the main window unless their place is
// given; and the main window stays where it was when another window closes.
#include "app/frm_file.h"
#include "app/frm_lo.h"
#include "support/canvas_fixture.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include "platform/units.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <deque>
#include <functional>
#include <map>
#include <set>

TEST_F(CanvasTest, WindowsWithoutAPlaceOfTheirOwnOpenCentredOverTheMainWindow)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint centre = c.window()->frameGeometry().center();

    c.mLo_Click();
    ASSERT_TRUE(frmLO().Visible());
    // Centred, give or take the window system's frame round the new window.
    EXPECT_LE((frmLO().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the overview";

    c.mnuSave_Click();
    ASSERT_TRUE(frmFile().Visible());
    EXPECT_LE((frmFile().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the file dialog";
}

TEST_F(CanvasTest, TheMainWindowStaysWhereItWasWhileAToolWindowComesAndGoes)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint was = c.window()->pos();
    // The transparency mode hands over to its window and hides the main window.
    c.mBluScrn.choose();
    ASSERT_FALSE(c.Visible());
    ASSERT_TRUE(frmBlue().Visible());
    frmBlue().userClosing();
    ASSERT_TRUE(c.Visible());
    EXPECT_EQ(c.window()->pos(), was);
}

namespace {

// One thing a person does in a window on show: a menu choice, by the
// captions from the menu bar down, or a key.
struct Step {
    QString form;
    QStringList menu;
    int key = 0;
};
// How a window is reached from a freshly started program.
using Opener = std::vector<Step>;

platform::Form* shownForm(const QString& name)
{
    for (platform::Form* f : platform::loadedForms())
        if (f->Name() == name && f->Visible())
            return f;
    return nullptr;
}

std::set<QString> shownNames()
{
    std::set<QString> names;
    for (platform::Form* f : platform::loadedForms())
        if (f->Visible())
            names.insert(f->Name());
    return names;
}

void actionLeaves(const QList<QAction*>& actions, const QStringList& path, std::vector<QStringList>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QStringList here = path + QStringList{a->text()};
        if (a->menu())
            actionLeaves(a->menu()->actions(), here, out);
        else
            out.push_back(here);
    }
}

QAction* menuAction(const QList<QAction*>& actions, const QStringList& path)
{
    for (QAction* a : actions)
        if (!a->isSeparator() && a->text() == path.front())
            return path.size() == 1 ? a : a->menu() ? menuAction(a->menu()->actions(), path.mid(1)) : nullptr;
    return nullptr;
}

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Does what a person would; false when the window or the item is not there
// to use.
bool take(const Step& s)
{
    platform::Form* f = shownForm(s.form);
    if (!f)
        return false;
    if (s.key) {
        platform::AtEventBoundary({&f->Name(), "KeyDown"}, [&] { f->keyEvent(true, s.key, 0); });
        platform::AtEventBoundary({&f->Name(), "KeyUp"}, [&] { f->keyEvent(false, s.key, 0); });
    } else {
        QAction* a = f->menuBar() ? menuAction(f->menuBar()->actions(), s.menu) : nullptr;
        if (!a || !a->isVisible() || !a->isEnabled())
            return false;
        a->trigger();
    }
    QCoreApplication::processEvents();
    return true;
}

// Lets the window system catch up: offscreen at once; under X (the test
// `app_windows_on_x`, with a window manager) until no window on show has
// moved or changed size for a tenth of a second, three seconds at most.
void settle()
{
    QCoreApplication::processEvents();
    if (!onX())
        return;
    std::vector<QRect> last;
    for (int i = 0; i < 30; ++i) {
        QTest::qWait(100);
        std::vector<QRect> now;
        for (platform::Form* f : platform::loadedForms())
            if (f->Visible() && f->window()->windowHandle())
                now.push_back(f->window()->windowHandle()->frameGeometry());
        if (now == last)
            return;
        last = now;
    }
}

QString describe(const Opener& opener)
{
    QStringList parts;
    for (const Step& s : opener)
        parts << s.form + QStringLiteral(": ") + (s.key ? QStringLiteral("key %1").arg(s.key) : s.menu.join(QStringLiteral(" > ")));
    return parts.join(QStringLiteral(", "));
}

platform::ScreenArea wholeScreen(int width, int height) { return {QRect(0, 0, width, height), QRect(0, 0, width, height)}; }

// The screens the windows are checked on. Offscreen, small ones of the
// test's choosing. Under X, the X server's own (the tests
// `app_windows_on_x_*` give it each small size in turn): the program told
// of a screen smaller than the one the window manager places windows on
// would be checked against a screen nobody has.
std::vector<platform::ScreenArea> screensToCheck()
{
    if (onX()) {
        const QScreen* s = QGuiApplication::primaryScreen();
        return {{s->geometry(), s->availableGeometry()}};
    }
    return {wholeScreen(640, 480), wholeScreen(800, 600)};
}

} // namespace

// Every window the program can show, found by walking the menus of every
// window on show and the function keys of the main window (so a window added
// later is walked too), over a large picture (4000 x 3000) so the "Layout"
// item is there. On small screens, each window's frame lies on the work area
// and is no larger than it: once shown, after the user makes it smaller and
// larger, and hidden and shown again; and the program is still running. The
// tests `app_windows_on_x_*` run it again under X with a window manager.
class EveryWindowTest : public CanvasTest {
protected:
    void freshProgram(const platform::ScreenArea& screen)
    {
        platform::unloadAllForms();
        tools::resetToolFields();
        ModGarvoth::ResetState();
        platform::setProgramEnding(false);
        fake.ended = false;
        fake.screens = {screen};
        FrmCanvas& c = f();
        c.Show();
        ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
        c.PicPaint.setWidth(4000 * 15.0);
        c.PicPaint.setHeight(3000 * 15.0);
        c.Form_Resize();
        QCoreApplication::processEvents();
    }
    bool open(const Opener& opener)
    {
        for (const Step& s : opener)
            if (!take(s))
                return false;
        return true;
    }

    // Every window and the first way found to it.
    std::map<QString, Opener> walk()
    {
        std::map<QString, Opener> found{{QStringLiteral("frmCanvas"), {}}};
        std::deque<QString> queue{QStringLiteral("frmCanvas")};
        // Under X the screen there is (see screensToCheck); a 4000 x 3000
        // canvas is taller than the viewport on any of them.
        const platform::ScreenArea screen = onX() ? screensToCheck().front() : wholeScreen(1024, 768);
        while (!queue.empty()) {
            const QString name = queue.front();
            queue.pop_front();
            const Opener way = found[name];
            freshProgram(screen);
            EXPECT_TRUE(open(way)) << describe(way).toStdString();
            platform::Form* form = shownForm(name);
            if (!form)
                continue;
            // The function keys first, as the program starts (F9 asks for
            // the start's paint mode).
            std::vector<Step> steps;
            if (form == &f())
                for (int key = 112; key <= 123; ++key)
                    steps.push_back({name, {}, key});
            std::vector<QStringList> leaves;
            if (form->menuBar())
                actionLeaves(form->menuBar()->actions(), {}, leaves);
            for (const QStringList& path : leaves)
                steps.push_back({name, path});
            for (const Step& s : steps) {
                if (platform::programEnding() || !shownForm(name)) {
                    freshProgram(screen);
                    open(way);
                }
                const std::set<QString> before = shownNames();
                if (!take(s))
                    continue;
                for (const QString& now : shownNames())
                    if (!before.count(now) && !found.count(now)) {
                        Opener to = way;
                        to.push_back(s);
                        found[now] = to;
                        queue.push_back(now);
                    }
                // Back to the window walked: the others closed as a person
                // closes them (the main window's close would end the program).
                for (platform::Form* other : std::vector<platform::Form*>(platform::loadedForms()))
                    if (other->Visible() && other->Name() != name && other != &f())
                        platform::AtEventBoundary({&other->Name(), "Unload"}, [&] { other->userClosing(); });
                QCoreApplication::processEvents();
            }
        }
        return found;
    }
};

TEST_F(EveryWindowTest, EveryWindowKeepsItsFrameOnASmallWorkArea)
{
    const std::map<QString, Opener> windows = walk();
    // The walk is the list; this only says it reached them all.
    for (const char* name : {"frmCanvas", "frmFile", "frmLO", "frmFull", "frmBlue", "frmTile", "frmStretch", "frmBlend"})
        EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name << " was not reached";
    for (const platform::ScreenArea& screen : screensToCheck()) {
        SCOPED_TRACE(screen.screen.width());
        for (const auto& [name, opener] : windows) {
            SCOPED_TRACE(name.toStdString() + " (" + describe(opener).toStdString() + ")");
            freshProgram(screen);
            ASSERT_TRUE(open(opener));
            platform::Form* w = shownForm(name);
            ASSERT_NE(w, nullptr);
            // A window without a border may cover its whole screen.
            const QRect area = w->BorderStyle() == 0 ? screen.screen : screen.work;
            const auto onArea = [&](const char* when) {
                settle();
                EXPECT_FALSE(fake.ended) << when;
                EXPECT_FALSE(platform::programEnding()) << when;
                ASSERT_TRUE(w->Visible()) << when;
                const QRect frame = w->window()->windowHandle()->frameGeometry();
                EXPECT_TRUE(area.contains(frame)) << when << ": " << frame.x() << "," << frame.y() << " "
                                                  << frame.width() << " x " << frame.height();
            };
            onArea("shown");
            // Under X, with SCREENSHOT set to a folder, each window as it
            // opened: walk-<window>-<screen width>.png.
            if (onX() && qEnvironmentVariableIsSet("SCREENSHOT"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/walk-%2-%3.png")
                                                                         .arg(qEnvironmentVariable("SCREENSHOT"), name)
                                                                         .arg(screen.screen.width()));
            const QSize size = w->window()->size();
            w->window()->resize(size / 2);
            onArea("made smaller by the user");
            w->window()->resize(screen.screen.size() + QSize(100, 100));
            onArea("made larger by the user");
            w->Hide();
            w->Show();
            onArea("hidden and shown again");
        }
    }
}

// Two screens side by side: the main window moved to the second stays there
// through the transparency editor's hide and show, a size the code sets and
// a layout (a canvas preset alone centres it on the primary screen, as its
// rule says), and the windows that open over it or centred open there too,
// centred on that screen's work area, not the first's.
TEST_F(CanvasTest, AWindowOnTheSecondScreenStaysThere)
{
    const QRect first(0, 0, 1280, 1024), second(1280, 0, 1280, 1024);
    const QRect secondWork = second.adjusted(0, 0, 0, -40); // a panel along its foot
    fake.screens = {{first, first}, {second, secondWork}};
    FrmCanvas& c = f();
    c.Show();
    QCoreApplication::processEvents();
    c.window()->move(1400, 60);
    QCoreApplication::processEvents();
    const QPoint at = c.window()->frameGeometry().topLeft();
    ASSERT_TRUE(secondWork.contains(c.window()->frameGeometry()));
    const auto onSecond = [&](platform::Form& w, const char* what) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.Visible()) << what;
        EXPECT_TRUE(secondWork.contains(w.window()->frameGeometry())) << what << ": " << w.window()->frameGeometry();
    };
    const auto mainStayed = [&](const char* what) {
        onSecond(c, what);
        EXPECT_EQ(c.window()->frameGeometry().topLeft(), at) << what;
    };

    c.mBluScrn.choose();
    onSecond(frmBlue(), "the transparency editor");
    EXPECT_LE((frmBlue().window()->frameGeometry().center() - secondWork.center()).manhattanLength(), 6)
        << "centred on the work area";
    frmBlue().userClosing();
    mainStayed("shown again by the transparency editor");

    c.setWidth(c.Width() + 1500);
    mainStayed("a wider size set by the code");
    c.Form_Resize();
    mainStayed("a layout");

    c.mLo_Click();
    onSecond(frmLO(), "the overview");
    EXPECT_LE((frmLO().window()->frameGeometry().center() - c.window()->frameGeometry().center()).manhattanLength(), 6)
        << "centred over the main window";
    c.mnuSave_Click();
    onSecond(frmFile(), "the file dialog");
    c.mTileSet.choose();
    onSecond(frmTile(), "the tiler");
}
