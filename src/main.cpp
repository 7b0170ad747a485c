// Brindlewick: starts the main window and runs until the program ends.
#include "app/frm_canvas.h"
#include "platform/forms.h"
#include "platform/services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindlewick"));
    // Closing a tool window while the main window is hidden must not end the
    // program: it ends only through EndProgram().
    QApplication::setQuitOnLastWindowClosed(false);

    platform::services(); // notes the start folder before anything could change it
    frmCanvas().Show();
    const int rc = QApplication::exec();
    platform::unloadAllForms();
    return rc;
}
