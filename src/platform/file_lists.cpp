#include "platform/file_lists.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>

namespace platform {

DriveListBox::DriveListBox(Container& parent, QString name, int index) : ComboBox(parent, std::move(name), index)
{
    refillLater();
    // A user's choice reaches setListIndex through the combo box: report it as a drive change.
    Click = [this] {
        if (Change)
            Change();
    };
}

void DriveListBox::refill()
{
    listVolumes();
    restoreIndex(0);
}

void DriveListBox::Refresh()
{
    // Reading the volumes again is no change of drive: the chosen one stays
    // chosen without a Change (the root, should it have gone).
    const QString current = Drive();
    listVolumes();
    int chosen = 0;
    for (int i = 0; i < ListCount(); ++i)
        if (List(i) == current)
            chosen = i;
    restoreIndex(chosen);
}

void DriveListBox::listVolumes()
{
    Clear();
    AddItem(QStringLiteral("/"));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (root == QLatin1String("/") || !v.isValid() || !v.isReady())
            continue;
        // Only volumes a person stores pictures on, not the system's own.
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        AddItem(root);
    }
}

void DriveListBox::setDrive(const QString& mountPoint)
{
    // The root is listed first and chosen until the list is read.
    if (stale() && mountPoint == QLatin1String("/"))
        return;
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i) == mountPoint) {
            setListIndex(i);
            return;
        }
    }
    raise(err::DeviceUnavailable);
}

DirListBox::DirListBox(Container& parent, QString name, int index) : ListBox(parent, std::move(name), index)
{
    DblClick = [this] {
        if (ListIndex() >= 0)
            AtEventBoundary({&Name(), "DblClick"}, [&] { setPath(EntryPath(ListIndex())); });
    };
}

void DirListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir() || !info.isReadable())
        raise(err::PathNotFound);
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == path_)
        return;
    path_ = clean;
    refillLater();
    if (Change)
        Change();
}

void DirListBox::refill()
{
    Clear();
    entries_.clear();
    // The chain of folders from the root down to this one, indented.
    QStringList chain;
    for (QDir d(path_);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        AddItem(QString(depth * 2, QLatin1Char(' ')) + name);
        entries_ << p;
        ++depth;
    }
    const QDir here(path_);
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
        AddItem(QString(depth * 2, QLatin1Char(' ')) + sub);
        entries_ << here.absoluteFilePath(sub);
    }
}

FileListBox::FileListBox(Container& parent, QString name, int index) : ListBox(parent, std::move(name), index)
{
    path_ = QDir::homePath();
}

void FileListBox::setPath(const QString& p)
{
    const QFileInfo info(p);
    if (!info.exists() || !info.isDir())
        raise(err::PathNotFound);
    path_ = QDir::cleanPath(info.absoluteFilePath());
    refillLater();
}

void FileListBox::setPattern(const QString& p)
{
    pattern_ = p;
    refillLater();
}

void FileListBox::refill()
{
    // The chosen file stays chosen when it is still listed.
    const QString chosen = FileName();
    Clear();
    const QDir dir(path_);
    const QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Name filters are case-insensitive unless asked otherwise.
    for (const QFileInfo& f : dir.entryInfoList(filters, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (f.isFile())
            AddItem(f.fileName());
    for (int i = 0; i < ListCount(); ++i)
        if (List(i) == chosen)
            restoreIndex(i);
}

void startListsIn(DriveListBox& drive, DirListBox& dir, FileListBox& files, const QString& folder)
{
    Trap([&] { drive.setDrive(QStorageInfo(folder).rootPath()); });
    Trap([&] { dir.setPath(folder); });
    Trap([&] { files.setPath(folder); });
}

} // namespace platform
