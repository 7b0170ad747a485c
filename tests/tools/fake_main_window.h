#pragma once
// A stand-in for the main window as the tool windows see it: it keeps a
// canvas and a stash picture and records every call by name.
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "support/fake_services.h"
#include "tools/kit/tool_fields.h"
#include "tools/main_window.h"

#include <QStringList>
#include <gtest/gtest.h>

class FakeMainWindow final : public tools::MainWindow {
public:
    void Show() override
    {
        call("Show");
        visible = true;
    }
    void Hide() override
    {
        call("Hide");
        visible = false;
    }
    void CommitCanvas() override { call("CommitCanvas"); }
    QImage CanvasPicture() const override { return canvas; }
    void PutOnCanvas(const QImage& picture, const QString& name) override
    {
        call("PutOnCanvas " + name);
        canvas = picture;
    }
    QString FilePath() const override { return filePath; }
    void UpdateWindowTitle() override { call("UpdateWindowTitle"); }
    QImage StashPicture() const override { return stash; }
    void setStashPicture(const QImage& picture) override { stash = picture; }
    platform::Colour TransKeyColor() const override { return keyColor; }
    void setTransKeyColor(platform::Colour c) override { keyColor = c; }
    void TakeCutOut(const QImage& picture) override
    {
        call("TakeCutOut");
        cutOut = picture;
    }
    QImage SelectionPicture() const override { return selection; }
    void ShowFileDialog(const tools::FileJob& job) override
    {
        call("ShowFileDialog " + job.purpose);
        fileJob = job;
    }
    void setFileDialogWidth(double twips) override { call("setFileDialogWidth " + QString::number(twips)); }

    bool visible = true;
    QImage canvas, stash, cutOut, selection;
    platform::Colour keyColor = 0;
    QString filePath;
    QStringList calls;
    tools::FileJob fileJob; // the last job the file dialog was given

private:
    void call(const QString& what) { calls << what; }
};

// Fake services and the fake main window, no tool window loaded.
class ToolsTest : public ::testing::Test {
protected:
    ToolsTest()
    {
        platform::setProgramEnding(false);
        platform::setServices(&services);
        freshProgram();
        tools::setMainWindow(&main);
    }
    ~ToolsTest() override
    {
        freshProgram();
        tools::setMainWindow(nullptr);
        platform::setServices(nullptr);
    }
    // No window loaded and every tool window's lasting field at its start
    // value, as when the program starts.
    static void freshProgram()
    {
        platform::unloadAllForms();
        tools::resetToolFields();
    }

    FakeServices services;
    FakeMainWindow main;
};
