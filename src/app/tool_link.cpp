#include "app/tool_link.h"

#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "app/modgarvoth.h"

ToolLink::ToolLink(FrmCanvas& canvas) : canvas_(canvas) { tools::setMainWindow(this); }

ToolLink::~ToolLink()
{
    if (tools::installedMainWindow() == this)
        tools::setMainWindow(nullptr);
}

void ToolLink::Show() { canvas_.Show(); }

void ToolLink::Hide() { canvas_.Hide(); }

void ToolLink::CommitCanvas() { canvas_.PicPaint.commit(); }

QImage ToolLink::CanvasPicture() const { return canvas_.PicPaint.Picture(); }

void ToolLink::PutOnCanvas(const QImage& picture, const QString& name)
{
    // The mailbox label's change does the work and empties it again.
    canvas_.imPre.setPicture(picture);
    canvas_.lPic.setCaption(name);
}

QString ToolLink::FilePath() const { return ModGarvoth::FilePath; }

void ToolLink::UpdateWindowTitle() { ModGarvoth::UpdateWindowTitle(); }

QImage ToolLink::StashPicture() const { return canvas_.pStash.Picture(); }

void ToolLink::setStashPicture(const QImage& picture) { canvas_.pStash.setPicture(picture); }

platform::Colour ToolLink::TransKeyColor() const { return ModGarvoth::TransKeyColor; }

void ToolLink::setTransKeyColor(platform::Colour c) { ModGarvoth::TransKeyColor = c; }

void ToolLink::TakeCutOut(const QImage& picture)
{
    canvas_.pT1.setPicture(picture);
    canvas_.pPix.setVisible(true);
}

// A float shows its image: a figure boxed into it is drawn, not committed,
// so its picture may be empty or older than what it shows.
QImage ToolLink::SelectionPicture() const
{
    const platform::PictureBox& float_ = canvas_.pSpire;
    return float_.Visible() ? float_.Image() : float_.Picture();
}

void ToolLink::ShowFileDialog(const tools::FileJob& job) { ::ShowFileDialog(job); }

void ToolLink::setFileDialogWidth(double twips) { frmFile().setWidth(twips); }
