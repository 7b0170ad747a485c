#include "platform/picturefile.h"

#include "platform/errors.h"
#include "platform/image_pool.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <unistd.h>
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

// a * b, or nothing when the product does not fit: a header may claim
// close to 2^31 pixels each way.
std::optional<qint64> times(qint64 a, qint64 b)
{
    qint64 product;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

// The image reader's allocation limit in bytes; it applies to every picture.
qint64 allocationLimitBytes()
{
    const qint64 megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? megabytes * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

// The common kinds of BMP (uncompressed, 24 or 32 bits) read straight from
// the file, a band of rows at a time. Nothing when the file is not of these
// kinds (the image reader gets it); a null picture when it is, but cannot be
// read whole.
std::optional<QImage> readPlainBmp(QFile& file)
{
    const QByteArray h = file.read(54);
    if (h.size() < 54 || !h.startsWith("BM"))
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(h.constData());
    const quint32 offset = le32(p + 10);
    const quint32 dibSize = le32(p + 14);
    const qint64 width = static_cast<qint32>(le32(p + 18));
    const qint64 rawHeight = static_cast<qint32>(le32(p + 22));
    const int bpp = p[28] | (p[29] << 8);
    const quint32 compression = le32(p + 30);
    // Pixels that start inside the header are read where the image reader
    // reads them, after it.
    if (dibSize < 40 || compression != 0 || (bpp != 24 && bpp != 32) || width <= 0 || rawHeight == 0 ||
        offset < 14 + qint64(dibSize))
        return std::nullopt;
    const qint64 height = std::abs(rawHeight);
    // The same limit as the image reader's: a huge header is not a huge allocation.
    const auto pixels = times(width, height);
    const auto bytes = pixels ? times(*pixels, 4) : std::nullopt;
    if (!bytes || *bytes > allocationLimitBytes() || height > INT_MAX)
        return QImage();
    const qint64 rowBytes = (bpp * width + 31) / 32 * 4;
    const auto dataBytes = times(rowBytes, height);
    if (!dataBytes || qint64(offset) + *dataBytes > file.size() || !file.seek(offset))
        return QImage(); // cut short
    QImage img = recycledImage(int(width), int(height));
    if (img.isNull())
        return QImage();
    const int step = bpp / 8;
    const qint64 band = std::max<qint64>(1, (1 << 20) / rowBytes);
    std::vector<uchar> buffer(static_cast<size_t>(band * rowBytes));
    for (qint64 first = 0; first < height; first += band) {
        const qint64 rows = std::min(band, height - first);
        if (file.read(reinterpret_cast<char*>(buffer.data()), rows * rowBytes) != rows * rowBytes)
            return QImage();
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

// The file's bytes as the image reader asks for them, noting whether it ever
// asked for more than the file holds. The readers hand back a picture that
// is cut short as if it were whole: the BMP reader leaves the rows it could
// not read as they were in memory, the JPEG reader makes up the rest.
class WatchedFile final : public QIODevice {
public:
    explicit WatchedFile(QFile& file) : file_(file), size_(file.size())
    {
        // Unbuffered: every request reaches readData as the reader made it;
        // the window below keeps byte-sized requests cheap.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

    // A request that the rest of the file could not fill.
    bool shortRead() const { return shortRead_; }
    // A request when nothing was left.
    bool readAtEnd() const { return readAtEnd_; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 at = pos();
        const qint64 left = std::max<qint64>(0, size_ - at);
        shortRead_ = shortRead_ || max > left;
        readAtEnd_ = readAtEnd_ || (max > 0 && left == 0);
        const qint64 wanted = std::min(max, left);
        if (at < windowStart_ || at + wanted > windowStart_ + window_.size()) {
            // The window moves to the request and holds all of it.
            if (!file_.seek(at))
                return -1;
            window_ = file_.read(std::max<qint64>(wanted, 1 << 16));
            windowStart_ = at;
        }
        const qint64 n = std::clamp<qint64>(windowStart_ + window_.size() - at, 0, wanted);
        std::memcpy(out, window_.constData() + (at - windowStart_), static_cast<size_t>(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile& file_;
    qint64 size_;
    QByteArray window_; // the bytes from windowStart_ on, read in one go
    qint64 windowStart_ = 0;
    bool shortRead_ = false, readAtEnd_ = false;
};

// A blank picture of the size and kind the reader will make, for it to read
// into: the BMP reader writes only the pixels it reads, and a run-length
// picture may end early or skip pixels. Null when the reader's own limits
// are to decide.
QImage blankFor(QImageReader& reader)
{
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    const auto bytes = times((size.width() * depth + 31) / 32 * 4, size.height());
    if (!bytes || *bytes > allocationLimitBytes())
        return {};
    QImage img(size, format);
    if (!img.isNull())
        img.fill(0);
    return img;
}

// Any other picture, through the image reader, which keeps its allocation
// limit: a header that claims a huge picture is refused instead of
// exhausting memory. A null picture when it cannot be read whole.
QImage readWithReader(QFile& file)
{
    if (!file.seek(0))
        return {};
    const QByteArray format = QImageReader::imageFormat(&file);
    const bool bmp = format == "bmp", jpeg = format == "jpeg" || format == "jpg";
    // BMP and JPEG are read through the watch: the BMP reader asks for each
    // row, or each byte of runs, as one request; the JPEG reader asks for
    // more only when the file ended before the picture. Other formats are
    // left to their readers, which the watch's unbuffered requests would
    // only slow down.
    std::optional<WatchedFile> watched;
    if (bmp || jpeg)
        watched.emplace(file);
    QImageReader reader(watched ? static_cast<QIODevice*>(&*watched) : &file, format);
    QImage img = bmp ? blankFor(reader) : QImage();
    if (!reader.read(&img))
        return {};
    if (watched && (bmp ? watched->shortRead() : watched->readAtEnd()))
        return {};
    return img.convertToFormat(QImage::Format_RGB32);
}

// Writes the picture as a 24-bit uncompressed BMP, a band of rows at a time.
bool writePlainBmp(QIODevice& out, const QImage& picture)
{
    const QImage img = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const qint64 w = img.width(), h = img.height();
    const qint64 rowBytes = (24 * w + 31) / 32 * 4;
    const qint64 size = 54 + rowBytes * h;
    if (size > qint64(std::numeric_limits<quint32>::max()))
        return false; // the header cannot hold its size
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
} // namespace

QImage LoadPicture(const QString& path)
{
    // Only local regular files: not a folder, a pipe or a device.
    const QFileInfo info(path);
    if (!info.exists())
        raise(err::FileNotFound);
    if (!info.isFile())
        raise(err::InvalidPicture);
    QImage img;
    try {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            std::optional<QImage> plain = readPlainBmp(file);
            img = plain ? std::move(*plain) : readWithReader(file);
        }
    } catch (const std::bad_alloc&) {
        img = QImage();
    }
    if (img.isNull())
        raise(err::InvalidPicture);
    return img;
}

namespace {
// Why a write to `path` failed, from what the system said (`error`, the
// errno just after the failure) and from how the folder stands now.
QString saveFailure(const QString& path, int error, const QFileDevice& file)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (target.isDir() || error == EISDIR)
        return QStringLiteral("That name is a folder.");
    if (!QFileInfo(folder).isDir() || error == ENOENT || error == ENOTDIR)
        return QStringLiteral("The folder no longer exists.");
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("The disk is full.");
    if (error == EACCES || error == EPERM || error == EROFS ||
        ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("There is no permission to write in that folder.");
    return QStringLiteral("The file could not be written (%1).").arg(file.errorString());
}
} // namespace

void SavePicture(const QImage& picture, const QString& path, QString* why)
{
    if (picture.isNull()) {
        if (why)
            *why = QStringLiteral("There is no picture to save.");
        raise(err::InvalidPicture);
    }
    // Written beside the target and renamed over it only when complete, so a
    // failed save never destroys the file that was there.
    QSaveFile file(path);
    auto fail = [&] {
        const int error = errno;
        if (why)
            *why = saveFailure(path, error, file);
        raise(err::PathFileAccess);
    };
    if (QFileInfo(path).isDir()) {
        errno = EISDIR;
        fail();
    }
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        fail();
    // The last rows wait in the device's buffer: a write of them that fails
    // (a full disk) shows only in this flush, and commit() would not tell.
    if (!writePlainBmp(file, picture) || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        errno = error;
        fail();
    }
    if (!file.commit())
        fail();
}

} // namespace platform
