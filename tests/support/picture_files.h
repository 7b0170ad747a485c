#pragma once
// Picture files built byte by byte for the loaders' tests: a BMP of every
// kind of header and compression, and JPEGs, each whole and the number of
// bytes that cut it short; and BMP headers that claim huge pictures.
#include "platform/colour.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <optional>
#include <vector>

namespace picture_files {

// The picture every BMP kind holds: 8 x 4 pixels, each half row one colour
// of a palette, index(x, y) = 2y + 1 on the left and 2y + 2 on the right.
constexpr int kWidth = 8, kHeight = 4;
inline int indexAt(int x, int y) { return 2 * y + (x < kWidth / 2 ? 1 : 2); }
inline platform::Colour paletteColour(int i)
{
    return platform::Colour((i * 20) & 0xFF) | platform::Colour(((255 - i * 20) & 0xFF) << 8) |
           platform::Colour(((i * 7 + 3) & 0xFF) << 16);
}
inline platform::Colour colourAt(int x, int y) { return paletteColour(indexAt(x, y)); }

// A BMP file. The header is 12 bytes (16-bit sizes, 3-byte palette
// entries), 40, 108 or 124 bytes; colour masks follow a 40-byte header and
// lie inside the larger ones.
struct Bmp {
    int header = 40;
    quint32 width = kWidth, height = kHeight; // as stored: a negative height is 2^32 - h
    int bitsPerPixel = 24;
    int compression = 0; // 1 RLE8, 2 RLE4, 3 colour masks
    QByteArray palette{}, masks{}, pixels{};
    std::optional<quint32> pixelOffset{}; // by default just after masks and palette

    QByteArray bytes() const
    {
        const bool masksInHeader = header >= 108;
        QByteArray b(14 + header, '\0');
        auto put = [&](int at, quint32 v, int size) {
            for (int i = 0; i < size; ++i)
                b[at + i] = char(v >> (8 * i));
        };
        b[0] = 'B';
        b[1] = 'M';
        const int before = 14 + header + (masksInHeader ? 0 : masks.size()) + palette.size();
        put(10, pixelOffset.value_or(quint32(before)), 4);
        put(14, quint32(header), 4);
        if (header == 12) {
            put(18, width, 2);
            put(20, height, 2);
            put(22, 1, 2);
            put(24, quint32(bitsPerPixel), 2);
        } else {
            put(18, width, 4);
            put(22, height, 4);
            put(26, 1, 2);
            put(28, quint32(bitsPerPixel), 2);
            put(30, quint32(compression), 4);
            put(34, quint32(pixels.size()), 4);
        }
        if (masksInHeader)
            b.replace(54, masks.size(), masks);
        else
            b += masks;
        b += palette;
        b += pixels;
        put(2, quint32(b.size()), 4);
        return b;
    }
};

// The palette, as many entries as asked, 4 bytes each (3 for a 12-byte header).
inline QByteArray palette(int entries, int entryBytes = 4)
{
    QByteArray p;
    for (int i = 0; i < entries; ++i) {
        const platform::Colour c = paletteColour(i);
        p += char(c >> 16); // blue, green, red
        p += char(c >> 8);
        p += char(c);
        if (entryBytes == 4)
            p += '\0';
    }
    return p;
}

// Uncompressed rows of colourAt: the bottom row first, each padded to 4 bytes.
inline QByteArray directRows(int bytesPerPixel)
{
    QByteArray rows;
    for (int y = kHeight - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < kWidth; ++x) {
            const platform::Colour c = colourAt(x, y);
            row += char(c >> 16);
            row += char(c >> 8);
            row += char(c);
            if (bytesPerPixel == 4)
                row += '\0';
        }
        while (row.size() % 4)
            row += '\0';
        rows += row;
    }
    return rows;
}

inline QByteArray indexRows()
{
    QByteArray rows;
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x)
            rows += char(indexAt(x, y));
    return rows;
}

// Run-length rows: per row two runs of half a row, an end of line; then
// the end of the picture. A 4-bit run repeats its two nibbles.
inline QByteArray runRows(bool fourBits)
{
    QByteArray runs;
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x : {0, kWidth / 2}) {
            const int i = indexAt(x, y);
            runs += char(kWidth / 2);
            runs += char(fourBits ? (i << 4) | i : i);
        }
        runs += QByteArray("\0\0", 2);
    }
    return runs + QByteArray("\0\1", 2);
}

inline QByteArray rgbMasks(bool withAlpha)
{
    QByteArray m;
    for (quint32 v : {0x00FF0000u, 0x0000FF00u, 0x000000FFu}) // red, green, blue
        m += QByteArray(reinterpret_cast<const char*>(&v), 4);
    if (withAlpha)
        m += QByteArray(4, '\0');
    return m;
}

inline QByteArray jpeg(bool progressive)
{
    QImage img(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(x & 0xFF, y, (x * y) & 0xFF);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return bytes;
}

struct Kind {
    QString name; // with its kind's extension
    QByteArray whole;
    int cut; // bytes off the end that cut it short
    bool isBmp() const { return name.endsWith(QLatin1String(".bmp")); }
    QByteArray cutShort() const { return whole.left(whole.size() - cut); }
};

// Every kind of header and compression the loaders meet.
inline std::vector<Kind> kinds()
{
    Bmp core{.header = 12, .pixels = directRows(3)};
    Bmp info{.pixels = directRows(3)};
    Bmp indexed{.bitsPerPixel = 8, .palette = palette(256), .pixels = indexRows()};
    Bmp masks{.bitsPerPixel = 32, .compression = 3, .masks = rgbMasks(false), .pixels = directRows(4)};
    // The offset leaves out the masks; the pixels still follow them.
    Bmp masksEarly = masks;
    masksEarly.pixelOffset = 54;
    Bmp v4{.header = 108, .bitsPerPixel = 32, .compression = 3, .masks = rgbMasks(true), .pixels = directRows(4)};
    Bmp v5 = v4;
    v5.header = 124;
    Bmp rle8{.bitsPerPixel = 8, .compression = 1, .palette = palette(256), .pixels = runRows(false)};
    Bmp rle4{.bitsPerPixel = 4, .compression = 2, .palette = palette(16), .pixels = runRows(true)};
    const QByteArray baseline = jpeg(false), progressive = jpeg(true);
    return {
        {QStringLiteral("core.bmp"), core.bytes(), 5},
        {QStringLiteral("info.bmp"), info.bytes(), 5},
        {QStringLiteral("indexed.bmp"), indexed.bytes(), 5},
        {QStringLiteral("masks.bmp"), masks.bytes(), 5},
        {QStringLiteral("masks-early-offset.bmp"), masksEarly.bytes(), 5},
        {QStringLiteral("v4.bmp"), v4.bytes(), 5},
        {QStringLiteral("v5.bmp"), v5.bytes(), 5},
        // The end of the picture and the last row's second run.
        {QStringLiteral("rle8.bmp"), rle8.bytes(), 6},
        {QStringLiteral("rle4.bmp"), rle4.bytes(), 6},
        {QStringLiteral("baseline.jpg"), baseline, int(baseline.size() / 3)},
        {QStringLiteral("progressive.jpg"), progressive, int(progressive.size() / 3)},
    };
}

// Headers that claim pictures near 2^31 pixels each way, with a few bytes
// of pixels.
inline std::vector<std::pair<QString, QByteArray>> hugeHeaders()
{
    const QByteArray some(64, '\x55');
    const quint32 most = 0x7FFFFFFF, topDownMost = 0x80000000; // height -2^31
    Bmp plain{.width = most, .height = most, .pixels = some};
    Bmp topDown{.width = most, .height = topDownMost, .bitsPerPixel = 32, .pixels = some};
    Bmp indexed{.width = most, .height = most, .bitsPerPixel = 8, .palette = palette(256), .pixels = some};
    Bmp masks{.width = most, .height = most, .bitsPerPixel = 32, .compression = 3, .masks = rgbMasks(false),
              .pixels = some};
    Bmp core{.header = 12, .width = 0x7FFF, .height = 0x7FFF, .pixels = some};
    return {
        {QStringLiteral("huge.bmp"), plain.bytes()},
        {QStringLiteral("huge-top-down.bmp"), topDown.bytes()},
        {QStringLiteral("huge-indexed.bmp"), indexed.bytes()},
        {QStringLiteral("huge-masks.bmp"), masks.bytes()},
        {QStringLiteral("huge-core.bmp"), core.bytes()},
    };
}

} // namespace picture_files
