#pragma once
// Picture files: load any format the image reader accepts, only from regular
// files; save as 24-bit BMP.
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// The largest picture the program takes in, by any way: 64 Mi pixels
// (8192 x 8192, 256 MiB as the 32-bit pixels every picture is held in),
// no side over 32767 pixels. An 8000 x 6000 photo fits; a canvas, its undo
// levels and a tool window's copies of such a picture stay within a few GB.
// A damaged header claiming more, or a strip a million pixels long, is
// refused before anything is allocated.
constexpr qint64 kMaxPicturePixels = qint64(8192) * 8192;
constexpr qint64 kMaxPictureSide = 32767;
bool PictureSizeAllowed(qint64 width, qint64 height);
inline bool PictureSizeAllowed(const QSize& size) { return PictureSizeAllowed(size.width(), size.height()); }
// The largest size within the limit that fits in `wanted`: each side cut to
// the limit, then the height to what the pixels allow.
QSize WithinPictureLimit(const QSize& wanted);

// Throws a run-time error (file not found, invalid picture) when it cannot;
// a picture past the size limit is an invalid picture, refused from its
// header before any pixel is read.
QImage LoadPicture(const QString& path);
// The clipboard's picture, or a null one when it holds none or one past the
// size limit.
QImage ClipboardPicture();
// Throws a run-time error when the file cannot be written; `why`, when
// given, then says why in a plain sentence ("The disk is full.").
void SavePicture(const QImage& picture, const QString& path, QString* why = nullptr);

} // namespace platform
