#pragma once
// What the file dialog is asked to do, said by the window that asks: the
// dialog's caption (tools/file_purpose.h), the window itself, and where the
// picture comes from or goes. The dialog never looks a window up for it.
#include "platform/picturebox.h"
#include "tools/file_purpose.h"

#include <QImage>
#include <QString>
#include <functional>

namespace platform {
class Form;
class Label;
} // namespace platform

namespace tools {

struct FileJob {
    QString purpose{};
    // The window that asked: the dialog stays above it, and is closed (its
    // job forgotten) when that window is unloaded.
    platform::Form* owner = nullptr;
    // A save: the picture OK writes, read when OK is pressed; `saved` then
    // hears where it went.
    std::function<QImage()> picture{};
    std::function<void(const QString& path)> saved{};
    // A load: where the picture OK reads goes.
    std::function<void(const QImage&)> take{};
    // Where the asking window keeps the dialog's last drive and folder, if
    // it does: every change of them is written there, and a dialog made
    // afresh for a load starts there.
    platform::Label* lastDrive = nullptr;
    platform::Label* lastDir = nullptr;

    bool isSave() const { return static_cast<bool>(picture); }
    bool isLoad() const { return static_cast<bool>(take); }
};

// A save of what a window's picture box holds when OK is pressed.
inline FileJob saveBoxJob(const QString& purpose, platform::Form& owner, const platform::PictureBox& box)
{
    return {.purpose = purpose, .owner = &owner, .picture = [&box] { return box.Picture(); }};
}

} // namespace tools
