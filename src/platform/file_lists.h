#pragma once
// The drive, folder and file lists of the file panels. Paths use "/"; the
// drive list shows the root and the mounted volumes.
#include "platform/lists.h"

namespace platform {

class DriveListBox : public ComboBox {
public:
    DriveListBox(Container& parent, QString name, int index = -1);

    // The chosen drive: the mount point of a volume.
    QString Drive() const { return Text(); }
    // Choosing another drive runs Change; an unknown one is refused.
    void setDrive(const QString& mountPoint);
    // Reads the volumes again, keeping the chosen one without a Change.
    void Refresh();

    std::function<void()> Change;

private:
    // The volumes are first read when the list is used, with the root chosen.
    void refill() override;
    void listVolumes();
};

class DirListBox : public ListBox {
public:
    DirListBox(Container& parent, QString name, int index = -1);

    const QString& Path() const { return path_; }
    // A folder that does not exist is refused with a run-time error; a new
    // folder runs Change. The list shows the folders from the root down to
    // this one, then its subfolders; a double-click opens an entry.
    void setPath(const QString& path);
    // The full path of entry i.
    QString EntryPath(int i) const
    {
        fresh();
        return entries_.value(i);
    }
    void Refresh() { refillNow(); }

    std::function<void()> Change;

private:
    void refill() override;
    QString path_;
    QStringList entries_;
};

// The files of one folder whose names match a pattern such as "*.bmp"
// (case-insensitive; several patterns separated by ";"). Only regular files.
class FileListBox : public ListBox {
public:
    FileListBox(Container& parent, QString name, int index = -1);

    const QString& Path() const { return path_; }
    void setPath(const QString& p);
    const QString& Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    // The selected file's name, empty when none is selected.
    QString FileName() const { return ListIndex() >= 0 ? List(ListIndex()) : QString(); }
    void Refresh() { refillNow(); }

private:
    void refill() override;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

// Points the three lists at a folder, each on its own: a list that refuses
// it keeps what it had.
void startListsIn(DriveListBox& drive, DirListBox& dir, FileListBox& files, const QString& folder);

} // namespace platform
