#pragma once
// The file dialog. It learns what its OK button saves or loads from its own
// caption, which the caller sets with ShowFileDialog; it never blocks.
#include "platform/buttons.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "tools/file_purpose.h"

class FrmFile : public platform::Form {
public:
    FrmFile();
    void load() override { Form_Load(); }

    platform::DriveListBox Drive1{*this, "Drive1"};
    platform::DirListBox Dir1{*this, "Dir1"};
    platform::FileListBox File1{*this, "File1"};
    platform::ImageBox imPreview{*this, "imPreview"};
    platform::Label lName{*this, "lName"};
    platform::TextBox TxtFile{*this, "TxtFile", platform::TextBox::SingleLine};
    platform::Label lType{*this, "lType"};
    platform::ComboBox CmbType{*this, "CmbType"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton CmdCancel{*this, "CmdCancel"};

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void CmbType_Click();
    void File1_Click();
    void File1_DblClick();
    void cmdOK_Click();
    void CmdCancel_Click();

private:
    // Each returns whether it completed; otherwise the dialog stays open.
    bool saveBranch(const QImage& picture, bool isCanvas);
    bool loadBranch();
};

FrmFile& frmFile();
platform::FormSlot<FrmFile>& frmFileSlot();

// Sets the dialog's caption (its purpose) and shows it without blocking.
void ShowFileDialog(const QString& purpose);

// The main window's own purposes; the tool windows' are in tools/file_purpose.h.
namespace file_purpose {
inline const QString kSaveImage = QStringLiteral("Save Image As...");
inline const QString kSaveSelection = QStringLiteral("Save Selection As...");
} // namespace file_purpose
