#pragma once
// The main window's side of what the tool windows use of it
// (tools/main_window.h). Each main window owns one, installed while it lives.
#include "tools/main_window.h"

class FrmCanvas;

class ToolLink final : public tools::MainWindow {
public:
    explicit ToolLink(FrmCanvas& canvas);
    ~ToolLink() override;
    ToolLink(const ToolLink&) = delete;
    ToolLink& operator=(const ToolLink&) = delete;

    void Show() override;
    void Hide() override;
    void CommitCanvas() override;
    QImage CanvasPicture() const override;
    void PutOnCanvas(const QImage& picture, const QString& name) override;
    QString FilePath() const override;
    void UpdateWindowTitle() override;
    QImage StashPicture() const override;
    void setStashPicture(const QImage& picture) override;
    platform::Colour TransKeyColor() const override;
    void setTransKeyColor(platform::Colour c) override;
    void TakeCutOut(const QImage& picture) override;
    QImage SelectionPicture() const override;
    void ShowFileDialog(const tools::FileJob& job) override;
    void setFileDialogWidth(double twips) override;

private:
    // Its own window, not frmCanvas(): an unloaded main window lives on until
    // its handlers have returned, by which time a new one may be installed.
    FrmCanvas& canvas_;
};
