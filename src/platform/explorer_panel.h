#pragma once
// The explorer panel: a frame with the drive, folder and file lists, a
// preview of the file clicked last, a button that toggles the file pattern
// between "*.bmp" and "*.jpg", a load button and a cancel button. The main
// window and the tool windows each carry one; what the load button does
// with the picture is the owner's.
#include "platform/buttons.h"
#include "platform/file_lists.h"
#include "platform/frame.h"
#include "platform/lists.h"

#include <QImage>
#include <QString>
#include <optional>

namespace platform {

class ExplorerPanel {
public:
    // `previewName` and `loadName` are the owner's names for the preview
    // image and the load button.
    ExplorerPanel(Container& parent, const QString& previewName, const QString& loadName);
    ExplorerPanel(const ExplorerPanel&) = delete;
    ExplorerPanel& operator=(const ExplorerPanel&) = delete;

    Frame fX;
    DriveListBox Drive1;
    DirListBox Dir1;
    FileListBox File1;
    ImageBox preview;
    CommandButton cPatt;
    CommandButton load;
    CommandButton cCancel;

    // A drive or folder that cannot be read leaves the lists below it as
    // they were.
    void Drive1_Change();
    void Dir1_Change();
    // A left press on a file name previews it; a file that cannot be read
    // leaves the preview as it was.
    void File1_MouseDown(int button, int shift, float x, float y);
    // "*.bmp" <-> "*.jpg"; any other pattern is left alone.
    void cPatt_Click();
    // Lists the folder as it is now (files saved meanwhile) and shows the panel.
    void ShowPanel();

    // The selected file's full path, empty when no file is selected.
    QString SelectedPath() const;
    // Reads the selected file itself, never the preview, so a preview that
    // failed or a selection moved by keyboard loads what is selected. No
    // picture when nothing is selected or the file cannot be read whole.
    std::optional<QImage> LoadSelected() const;

    // Runs the lists' and the pattern button's handlers on their events.
    void wire();
};

} // namespace platform
