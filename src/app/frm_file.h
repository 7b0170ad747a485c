#pragma once
// The file dialog. The window that opens it says what OK saves or loads (a
// tools::FileJob); the caption names that job. It never blocks its caller.
#include "platform/buttons.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "tools/file_job.h"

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

    // The job OK does; `fresh` when the dialog was just made for it.
    void takeJob(const tools::FileJob& job, bool fresh);
    const tools::FileJob& Job() const { return job_; }
    // A shown dialog comes to the front with the keyboard in the name box.
    void BringUp();

private:
    // Each returns whether it completed; otherwise the dialog stays open.
    bool saveBranch(const tools::FileJob& job);
    bool loadBranch(const tools::FileJob& job);
    void forgetJob();

    tools::FileJob job_;
    // Counts the jobs taken: a question that lets events run can tell
    // whether its job is still the dialog's when it returns.
    int jobSerial_ = 0;
};

FrmFile& frmFile();
platform::FormSlot<FrmFile>& frmFileSlot();

// Shows the dialog for a job without blocking: caption, owner and what OK
// does. A dialog already shown takes the new job and comes to the front.
void ShowFileDialog(const tools::FileJob& job);
