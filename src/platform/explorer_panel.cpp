/*
 * Puts the drive, folder and file lists, a preview and three buttons in one frame that stays
 * hidden until ShowPanel. After wire, choosing a drive points the folder list there, and its own
 * change then points the file list at that folder; a left press on a file previews it. Each
 * handler runs under Trap, so a refusal leaves the lists and the preview as they were.
 */
#include "platform/explorer_panel.h"

#include "platform/errors.h"
#include "platform/picturefile.h"

#include <QDir>

namespace platform {

ExplorerPanel::ExplorerPanel(Container& parent, const QString& previewName, const QString& loadName)
    : fX(parent, QStringLiteral("fX")), Drive1(fX, QStringLiteral("Drive1")), Dir1(fX, QStringLiteral("Dir1")),
      File1(fX, QStringLiteral("File1")), preview(fX, previewName), cPatt(fX, QStringLiteral("cPatt")),
      load(fX, loadName), cCancel(fX, QStringLiteral("cCancel"))
{
    fX.setVisible(false);
    preview.setStretch(true);
}

void ExplorerPanel::wire()
{
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.MouseDown = [this](int b, int s, float x, float y) { File1_MouseDown(b, s, x, y); };
    cPatt.Click = [this] { cPatt_Click(); };
}

void ExplorerPanel::Drive1_Change()
{
    // Dir1.setPath runs Dir1's Change only for a new folder, which runs Dir1_Change, so one drive
    // choice updates both lists below.
    Trap([&] { Dir1.setPath(Drive1.Drive()); });
}

void ExplorerPanel::Dir1_Change()
{
    Trap([&] { File1.setPath(Dir1.Path()); });
}

void ExplorerPanel::File1_MouseDown(int button, int, float, float)
{
    Trap([&] {
        if (button != 1 || File1.FileName().isEmpty())
            return;
        preview.setPicture(LoadPicture(SelectedPath()));
    });
}

void ExplorerPanel::cPatt_Click()
{
    if (File1.Pattern() == QLatin1String("*.bmp"))
        File1.setPattern(QStringLiteral("*.jpg"));
    else if (File1.Pattern() == QLatin1String("*.jpg"))
        File1.setPattern(QStringLiteral("*.bmp"));
}

void ExplorerPanel::ShowPanel()
{
    File1.Refresh();
    fX.setVisible(true);
}

QString ExplorerPanel::SelectedPath() const
{
    const QString name = File1.FileName();
    // QDir joins folder and name with one "/" between them.
    return name.isEmpty() ? QString() : QDir(File1.Path()).filePath(name);
}

std::optional<QImage> ExplorerPanel::LoadSelected() const
{
    const QString path = SelectedPath();
    if (path.isEmpty())
        return std::nullopt;
    QImage picture;
    if (!Trap([&] { picture = LoadPicture(path); }))
        return std::nullopt;
    return picture;
}

} // namespace platform
