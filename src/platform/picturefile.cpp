#include "platform/picturefile.h"

#include "platform/errors.h"
#include "platform/image_pool.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <cstdlib>
#include <new>
#include <vector>

namespace platform {

namespace {
quint32 le32(const uchar* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24); }
void put16(uchar* p, quint32 v)
{
    p[0] = uchar(v);
    p[1] = uchar(v >> 8);
}
void put32(uchar* p, quint32 v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}

// The common kinds of BMP (uncompressed, 24 or 32 bits) read straight from
// the file, a band of rows at a time; anything else is left to the image
// reader. Returns a null image when it does not handle the file.
QImage readPlainBmp(QFile& file)
{
    const QByteArray h = file.read(54);
    if (h.size() < 54 || !h.startsWith("BM"))
        return {};
    const auto* p = reinterpret_cast<const uchar*>(h.constData());
    const quint32 offset = le32(p + 10);
    const quint32 dibSize = le32(p + 14);
    const qint64 width = static_cast<qint32>(le32(p + 18));
    const qint64 rawHeight = static_cast<qint32>(le32(p + 22));
    const int bpp = p[28] | (p[29] << 8);
    const quint32 compression = le32(p + 30);
    if (dibSize < 40 || compression != 0 || (bpp != 24 && bpp != 32) || width <= 0 || rawHeight == 0)
        return {};
    const qint64 height = std::abs(rawHeight);
    // The same limit as the image reader's: a huge header is not a huge allocation.
    if (width * height * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    const qint64 rowBytes = (bpp * width + 31) / 32 * 4;
    if (qint64(offset) + rowBytes * height > file.size() || !file.seek(offset))
        return {};
    QImage img = recycledImage(int(width), int(height));
    if (img.isNull())
        return {};
    const int step = bpp / 8;
    const qint64 band = std::max<qint64>(1, (1 << 20) / rowBytes);
    std::vector<uchar> buffer(static_cast<size_t>(band * rowBytes));
    for (qint64 first = 0; first < height; first += band) {
        const qint64 rows = std::min(band, height - first);
        if (file.read(reinterpret_cast<char*>(buffer.data()), rows * rowBytes) != rows * rowBytes)
            return {};
        for (qint64 r = 0; r < rows; ++r) {
            // Rows run from the bottom up unless the height is negative.
            const qint64 fileRow = first + r;
            const qint64 y = rawHeight > 0 ? height - 1 - fileRow : fileRow;
            const uchar* src = buffer.data() + r * rowBytes;
            auto* dst = reinterpret_cast<QRgb*>(img.scanLine(int(y)));
            for (qint64 x = 0; x < width; ++x, src += step)
                dst[x] = 0xFF000000u | (quint32(src[2]) << 16) | (quint32(src[1]) << 8) | src[0];
        }
    }
    return img;
}

// Writes the picture as a 24-bit uncompressed BMP, a band of rows at a time.
bool writePlainBmp(QIODevice& out, const QImage& picture)
{
    const QImage img = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const qint64 w = img.width(), h = img.height();
    const qint64 rowBytes = (24 * w + 31) / 32 * 4;
    const qint64 size = 54 + rowBytes * h;
    uchar header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    put32(header + 2, quint32(size));
    put32(header + 10, 54);
    put32(header + 14, 40);
    put32(header + 18, quint32(w));
    put32(header + 22, quint32(h));
    put16(header + 26, 1);
    put16(header + 28, 24);
    put32(header + 34, quint32(rowBytes * h));
    put32(header + 38, 3780); // 96 pixels to the inch
    put32(header + 42, 3780);
    if (out.write(reinterpret_cast<const char*>(header), 54) != 54)
        return false;
    const qint64 band = std::max<qint64>(1, (1 << 20) / rowBytes);
    std::vector<uchar> buffer(static_cast<size_t>(band * rowBytes), 0);
    for (qint64 first = 0; first < h; first += band) {
        const qint64 rows = std::min(band, h - first);
        for (qint64 r = 0; r < rows; ++r) {
            // The bottom row first.
            const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(int(h - 1 - (first + r))));
            uchar* dst = buffer.data() + r * rowBytes;
            for (qint64 x = 0; x < w; ++x) {
                const QRgb v = src[x];
                *dst++ = uchar(v);
                *dst++ = uchar(v >> 8);
                *dst++ = uchar(v >> 16);
            }
        }
        if (out.write(reinterpret_cast<const char*>(buffer.data()), rows * rowBytes) != rows * rowBytes)
            return false;
    }
    return true;
}
// An uncompressed BMP whose pixel rows run past the end of the file: the
// reader would fill the missing rows and hand back a damaged picture.
bool truncatedBmp(const QString& path, qint64 fileSize)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = f.read(34);
    if (h.size() < 34 || !h.startsWith("BM"))
        return false;
    const auto* p = reinterpret_cast<const uchar*>(h.constData());
    const quint32 offset = le32(p + 10);
    const qint64 width = static_cast<qint32>(le32(p + 18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(le32(p + 22))));
    const int bpp = p[28] | (p[29] << 8);
    const quint32 compression = le32(p + 30);
    if (compression != 0 && compression != 3)
        return false; // run-length files are checked by the reader
    const qint64 rowBytes = (bpp * width + 31) / 32 * 4;
    return fileSize < offset + rowBytes * height;
}
} // namespace

QImage LoadPicture(const QString& path)
{
    // Only local regular files: not a folder, a pipe or a device.
    const QFileInfo info(path);
    if (!info.exists())
        raise(err::FileNotFound);
    if (!info.isFile() || truncatedBmp(path, info.size()))
        raise(err::InvalidPicture);
    QImage img;
    try {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            img = readPlainBmp(file);
        if (img.isNull()) {
            // The reader keeps its allocation limit: a header that claims a
            // huge picture is refused instead of exhausting memory.
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            img = reader.read();
            if (!img.isNull())
                img = img.convertToFormat(QImage::Format_RGB32);
        }
    } catch (const std::bad_alloc&) {
        img = QImage();
    }
    if (img.isNull())
        raise(err::InvalidPicture);
    return img;
}

void SavePicture(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        raise(err::InvalidPicture);
    // Written beside the target and renamed over it only when complete, so a
    // failed save never destroys the file that was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raise(err::PathFileAccess);
    if (!writePlainBmp(file, picture)) {
        file.cancelWriting();
        raise(err::PathFileAccess);
    }
    if (!file.commit())
        raise(err::PathFileAccess);
}

} // namespace platform
