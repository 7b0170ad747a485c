#pragma once
// What the tool windows use of the main window, and nothing more: the tool
// windows never see the main window's class. The main window installs its
// side while it exists; tests install a fake.
#include "platform/colour.h"
#include "tools/file_job.h"

#include <QImage>
#include <QString>

namespace tools {

class MainWindow {
public:
    virtual ~MainWindow() = default;

    // A tool window's opener hides the main window; closing the tool window
    // shows it again, unchanged.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The canvas's committed picture. Some loads commit the canvas first
    // (its drawn image becomes its picture), others read it as it is.
    virtual void CommitCanvas() = 0;
    virtual QImage CanvasPicture() const = 0;
    // Hands a picture to the canvas through the preview and the mailbox
    // label: the main window saves its undo levels, takes the picture, and
    // `name` (not empty) becomes its file path.
    virtual void PutOnCanvas(const QImage& picture, const QString& name) = 0;
    // The canvas's file path; empty while the canvas follows the window's size.
    virtual QString FilePath() const = 0;
    // Rewrites the main window's caption from its file path and canvas size.
    virtual void UpdateWindowTitle() = 0;

    // The stash: one picture shared by the main window and the tool windows.
    virtual QImage StashPicture() const = 0;
    virtual void setStashPicture(const QImage& picture) = 0;

    // The key colour the transparent stamp leaves out; the transparency
    // editor and the blender choose it.
    virtual platform::Colour TransKeyColor() const = 0;
    virtual void setTransKeyColor(platform::Colour c) = 0;
    // The transparency editor's cut-out becomes the transparent stamp's
    // picture, and the surface it is stamped on is shown.
    virtual void TakeCutOut(const QImage& picture) = 0;
    // The picture of the canvas's floating selection (empty without one).
    virtual QImage SelectionPicture() const = 0;

    // Opens the file dialog for a job without blocking; its OK button does
    // the job later, unless the window that asked has been unloaded by then.
    virtual void ShowFileDialog(const FileJob& job) = 0;
    // The tool windows' saves open the dialog at their own width.
    virtual void setFileDialogWidth(double twips) = 0;
};

// Installs the main window's side; nullptr removes it.
void setMainWindow(MainWindow* w);
// The installed side, or nullptr.
MainWindow* installedMainWindow();
// The installed side; asking while none is installed is a programming fault
// (std::logic_error).
MainWindow& mainWindow();

} // namespace tools
