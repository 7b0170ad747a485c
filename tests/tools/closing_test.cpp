// Closing a tool window that gives the main window back.
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"

#include <QMainWindow>
#include <functional>

namespace {

struct ClosingCase {
    const char* name;
    std::function<platform::Form&()> open;
    std::function<bool()> loaded;
    QString designCaption;
};

const ClosingCase kClosingCases[] = {
    {"frmBlue", []() -> platform::Form& { return frmBlue(); }, [] { return platform::formSlot<FrmBlue>().loaded(); },
     QStringLiteral(" Brindlewick Transparency Tool")},
};

} // namespace

TEST_F(ToolsTest, TheCloseBoxShowsTheMainWindowAndUnloadsTheToolWindow)
{
    for (const ClosingCase& c : kClosingCases) {
        SCOPED_TRACE(c.name);
        main.calls.clear();
        // As its opener leaves it: the tool window shown, the main window hidden.
        platform::Form& w = c.open();
        w.Show();
        main.visible = false;
        w.setCaption(QStringLiteral("changed while open"));

        w.window()->close(); // the user's close box
        EXPECT_EQ(main.calls, QStringList{QStringLiteral("Show")});
        EXPECT_TRUE(main.visible);
        EXPECT_FALSE(c.loaded());
        EXPECT_FALSE(w.window()->isVisible());

        // The next reference is a fresh window in its designed state.
        platform::Form& again = c.open();
        EXPECT_TRUE(c.loaded());
        EXPECT_EQ(again.Caption(), c.designCaption);
        EXPECT_FALSE(again.Visible());
    }
}
