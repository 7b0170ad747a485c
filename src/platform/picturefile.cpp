#include "platform/picturefile.h"

#include "platform/errors.h"
#include "platform/image_pool.h"
#include "platform/services.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
quint32 le16(const uchar* p) { return p[0] | (p[1] << 8); }
quint32 le32(const uchar* p) { return le16(p) | (le16(p + 2) << 16); }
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

// One channel of a 16-bit pixel: where its bits lie and how many there are.
struct Channel {
    int shift = 0, bits = 0;
    explicit Channel(quint32 mask = 0)
    {
        if (!mask)
            return;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
    }
    // The channel widened to 0..255, rounded to the nearest: its largest
    // value is full intensity (31 of 5 bits is 255, not 248).
    std::array<uchar, 65536> table() const
    {
        std::array<uchar, 65536> t{};
        if (!bits)
            return t;
        const quint32 max = (1u << std::min(bits, 16)) - 1;
        for (quint32 v = 0; v < 65536; ++v) {
            const quint32 c = (v >> shift) & max;
            t[v] = uchar((c * 255 + max / 2) / max);
        }
        return t;
    }
};

// What a BMP's header says, as far as the readers here need it.
struct BmpHeader {
    quint32 offset = 0, dibSize = 0, compression = 0;
    qint64 width = 0, rawHeight = 0, height = 0;
    int bpp = 0;
    quint32 masks[3] = {};
    qint64 headerEnd = 0; // where the header and the masks after it end
};

// The header, when the file starts as a BMP with a header of 40 bytes or
// more; nothing for every other file (the image reader gets it).
std::optional<BmpHeader> readBmpHeader(QFile& file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray h = file.read(14 + 56);
    if (h.size() < 54 || !h.startsWith("BM"))
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(h.constData());
    BmpHeader b;
    b.offset = le32(p + 10);
    b.dibSize = le32(p + 14);
    if (b.dibSize < 40)
        return std::nullopt;
    b.width = static_cast<qint32>(le32(p + 18));
    b.rawHeight = static_cast<qint32>(le32(p + 22));
    b.height = std::abs(b.rawHeight);
    b.bpp = int(le16(p + 28));
    b.compression = le32(p + 30);
    b.headerEnd = 14 + qint64(b.dibSize);
    if (b.compression == 3) {
        // Colour masks lie in a header of 52 bytes or more, or follow a 40-byte one.
        QByteArray m = h.mid(54, 12);
        if (b.dibSize == 40) {
            b.headerEnd += 12;
        }
        if (m.size() == 12)
            for (int i = 0; i < 3; ++i)
                b.masks[i] = le32(reinterpret_cast<const uchar*>(m.constData()) + 4 * i);
    }
    return b;
}

// The common kinds of BMP read straight from the file, a band of rows at a
// time: uncompressed 24 and 32 bits, and 16 bits (5-5-5 plain, or through
// colour masks) with every channel widened to the full range. Nothing when
// the file is not of these kinds (the image reader gets it); a null
// picture when it is, but cannot be read whole.
std::optional<QImage> readPlainBmp(QFile& file, const BmpHeader& b)
{
    const bool sixteen = b.bpp == 16 && (b.compression == 0 || b.compression == 3);
    const bool direct = (b.bpp == 24 || b.bpp == 32) && b.compression == 0;
    // Pixels that start inside the header are read where the image reader
    // reads them, after it; 16-bit pixels are read there too.
    if ((!sixteen && !direct) || b.width <= 0 || b.rawHeight == 0 || (direct && b.offset < b.headerEnd))
        return std::nullopt;
    const qint64 width = b.width, height = b.height;
    if (!PictureSizeAllowed(width, height))
        return QImage();
    quint32 masks[3] = {0x7C00, 0x03E0, 0x001F}; // 5-5-5 when there are none
    if (sixteen && b.compression == 3)
        std::copy(std::begin(b.masks), std::end(b.masks), masks);
    const qint64 offset = std::max<qint64>(b.offset, b.headerEnd);
    const qint64 rowBytes = (b.bpp * width + 31) / 32 * 4;
    // Within the size limit, no product here comes near overflowing.
    if (offset + rowBytes * height > file.size() || !file.seek(offset))
        return QImage(); // cut short
    QImage img = recycledImage(int(width), int(height));
    if (img.isNull())
        return QImage();
    std::array<uchar, 65536> red{}, green{}, blue{};
    if (sixteen) {
        red = Channel(masks[0]).table();
        green = Channel(masks[1]).table();
        blue = Channel(masks[2]).table();
    }
    const int step = b.bpp / 8;
    const qint64 band = std::max<qint64>(1, (1 << 20) / rowBytes);
    std::vector<uchar> buffer(static_cast<size_t>(band * rowBytes));
    for (qint64 first = 0; first < height; first += band) {
        const qint64 rows = std::min(band, height - first);
        if (file.read(reinterpret_cast<char*>(buffer.data()), rows * rowBytes) != rows * rowBytes)
            return QImage();
        for (qint64 r = 0; r < rows; ++r) {
            // Rows run from the bottom up unless the height is negative.
            const qint64 fileRow = first + r;
            const qint64 y = b.rawHeight > 0 ? height - 1 - fileRow : fileRow;
            const uchar* src = buffer.data() + r * rowBytes;
            auto* dst = reinterpret_cast<QRgb*>(img.scanLine(int(y)));
            if (sixteen) {
                for (qint64 x = 0; x < width; ++x, src += 2) {
                    const quint32 v = le16(src);
                    dst[x] = 0xFF000000u | (quint32(red[v]) << 16) | (quint32(green[v]) << 8) | blue[v];
                }
            } else {
                for (qint64 x = 0; x < width; ++x, src += step)
                    dst[x] = 0xFF000000u | (quint32(src[2]) << 16) | (quint32(src[1]) << 8) | src[0];
            }
        }
    }
    return img;
}

// Whether the run-length codes of an RLE8 or RLE4 picture stay inside it:
// no run or literal past the end of its row, no pixel below the last row,
// and a stream that ends before the file does. The image reader clips such
// codes silently and hands back a half-decoded picture.
bool runLengthCodesFit(QFile& file, const BmpHeader& b)
{
    const bool four = b.compression == 2;
    const qint64 width = b.width, height = b.height;
    if (!file.seek(std::max<qint64>(b.offset, b.headerEnd)))
        return false;
    const QByteArray data = file.read(file.size() - file.pos());
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qint64 n = data.size();
    qint64 i = 0, x = 0, y = 0;
    while (i + 1 < n) {
        const int count = p[i], code = p[i + 1];
        i += 2;
        if (count) {
            if (y >= height || x + count > width)
                return false;
            x += count;
            continue;
        }
        if (code == 0) { // end of the row
            x = 0;
            if (++y > height)
                return false;
        } else if (code == 1) { // end of the picture
            return true;
        } else if (code == 2) { // a jump right and down
            if (i + 1 >= n)
                return false;
            x += p[i];
            y += p[i + 1];
            i += 2;
            if (x > width || y > height || (y == height && x > 0))
                return false;
        } else { // literal pixels, padded to whole 16-bit words
            if (y >= height || x + code > width)
                return false;
            const qint64 bytes = four ? (code + 1) / 2 : code;
            i += (bytes + 1) / 2 * 2;
            if (i > n)
                return false;
            x += code;
        }
    }
    return false; // the file ended before the end of the picture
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
// picture may end early or skip pixels. The caller has held the size to
// the limit; null when the reader's own limits are to decide.
QImage blankFor(QImageReader& reader)
{
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isEmpty() || format == QImage::Format_Invalid)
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
    // The reader's own limit (128 MB by default) would refuse pictures that
    // this program's limit lets in; it stays a net above that limit.
    constexpr int kReaderLimitMb = int(kMaxPicturePixels * 4 / (1024 * 1024)) + 64;
    if (QImageReader::allocationLimit() != kReaderLimitMb)
        QImageReader::setAllocationLimit(kReaderLimitMb);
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
    // The size from the header decides before any pixel is decoded.
    if (const QSize claimed = reader.size(); claimed.isValid() && !PictureSizeAllowed(claimed))
        return {};
    QImage img = bmp ? blankFor(reader) : QImage();
    if (!reader.read(&img) || !PictureSizeAllowed(img.size()))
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

bool PictureSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

QSize WithinPictureLimit(const QSize& wanted)
{
    const qint64 w = std::clamp<qint64>(wanted.width(), 0, kMaxPictureSide);
    qint64 h = std::clamp<qint64>(wanted.height(), 0, kMaxPictureSide);
    if (w > 0 && w * h > kMaxPicturePixels)
        h = kMaxPicturePixels / w;
    return {int(w), int(h)};
}

QImage ClipboardPicture()
{
    QImage picture = services().clipboardImage();
    if (!picture.isNull() && !PictureSizeAllowed(picture.size()))
        return {};
    return picture;
}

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
            const std::optional<BmpHeader> bmp = readBmpHeader(file);
            std::optional<QImage> plain = bmp ? readPlainBmp(file, *bmp) : std::nullopt;
            if (plain)
                img = std::move(*plain);
            else if (bmp && (bmp->compression == 1 || bmp->compression == 2) &&
                     (bmp->rawHeight < 0 || !PictureSizeAllowed(bmp->width, bmp->height) ||
                      !runLengthCodesFit(file, *bmp)))
                img = QImage(); // run-length pictures are stored bottom-up only
            else
                img = readWithReader(file);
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
    if (!QFileInfo(folder).isDir() || error == ENOENT || error == ENOTDIR) {
        // The nearest part of the path that is there tells a folder that has
        // gone from a file standing where a folder should be.
        QString part = folder;
        while (!QFileInfo::exists(part) && QFileInfo(part).absolutePath() != part)
            part = QFileInfo(part).absolutePath();
        if (QFileInfo(part).isFile())
            return QStringLiteral("A part of the folder's path is a file, not a folder.");
        return QStringLiteral("The folder no longer exists.");
    }
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("The disk is full.");
    if (error == EROFS)
        return QStringLiteral("There is no permission to write in that folder.");
    // A file there that may not be written, in a folder that may.
    const bool folderWritable = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    if (folderWritable && target.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return QStringLiteral("The file is read-only.");
    if (error == EACCES || error == EPERM || !folderWritable)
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
