#include "platform/picturefile.h"

#include "platform/errors.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace platform {

QImage LoadPicture(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        raise(err::FileNotFound);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull())
        raise(err::InvalidPicture);
    return img.convertToFormat(QImage::Format_RGB32);
}

void SavePicture(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        raise(err::InvalidPicture);
    QImageWriter writer(path, "bmp");
    // 24 bits per pixel: the BMP writer keeps 32 only for images with alpha.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        raise(err::PathFileAccess);
}

} // namespace platform
