#pragma once
// Picture files: load any format the image reader accepts, only from regular
// files; save as 24-bit BMP.
#include <QImage>
#include <QString>

namespace platform {

// Throws a run-time error (file not found, invalid picture) when it cannot.
QImage LoadPicture(const QString& path);
// Throws a run-time error when the file cannot be written; `why`, when
// given, then says why in a plain sentence ("The disk is full.").
void SavePicture(const QImage& picture, const QString& path, QString* why = nullptr);

} // namespace platform
