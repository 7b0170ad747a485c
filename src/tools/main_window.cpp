/*
 * Holds one pointer to the installed main-window side; setMainWindow replaces it, and mainWindow
 * throws while it is null.
 */
#include "tools/main_window.h"

#include <stdexcept>

namespace tools {

namespace {
MainWindow* installed = nullptr;
}

void setMainWindow(MainWindow* w) { installed = w; }

MainWindow* installedMainWindow() { return installed; }

MainWindow& mainWindow()
{
    if (!installed)
        throw std::logic_error("no main window is installed for the tool windows");
    return *installed;
}

} // namespace tools
