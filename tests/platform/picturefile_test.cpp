/*
 * Tests loading and saving pictures against files built on disk in temporary folders. The helpers
 * below make patterned images and BMP or JPEG bytes, and the picture_files support code builds
 * exact BMP headers, palettes and run-length streams. load turns a thrown RuntimeError into an
 * empty optional, so most checks read as whether a file loads at all. The tests cover round trips,
 * damaged or misnamed files, a failed save that keeps the old file, the size limit at its edges,
 * run-length streams and 16-bit channel widening.
 */
#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/picturefile.h"
#include "support/picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {
// Each channel steps on its own (7 per column, 11 per row, 1 per column plus row), so a swapped
// channel, flipped row or shifted column shows as a mismatch; at (2,3) the pixel is (14, 33, 5).
QImage sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return img;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT here ends only this helper; the calling test carries on with the file
    // missing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bmpBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The image is converted to 8-bit-per-channel RGB before it is written, so no alpha channel
    // goes into the bytes.
    img.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
    return bytes;
}

// The picture, or nothing when the load failed.
std::optional<QImage> load(const QString& path)
{
    // Only RuntimeError is caught; any other exception still fails the test.
    try {
        return platform::LoadPicture(path);
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

QByteArray jpgBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}
} // namespace

TEST(PictureFiles, SavesA24BitBmpThatReadsBackPixelForPixel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.bmp"));
    const QImage img = sample(13, 7);
    platform::SavePicture(img, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first 30 bytes span the 14-byte file header and the info header up to its bits-per-pixel
    // field at offset 28, so byte 28 must read 24.
    const QByteArray header = f.read(30);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24) << "bits per pixel";
    const QImage back = platform::LoadPicture(path);
    ASSERT_EQ(back.size(), img.size());
    // Alpha is masked off on both sides; only the 24 colour bits have to match.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(back.pixel(x, y) & 0xFFFFFF, img.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST(PictureFiles, BadFilesAreFailedLoadsAndAJpegWithABmpNameLoads)
{
    QTemporaryDir dir;
    auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QByteArray good = bmpBytes(sample(40, 30));
    write(at("empty.bmp"), {});
    write(at("truncated.bmp"), good.left(good.size() / 3));
    write(at("text.bmp"), "this is not a picture\n");
    // JPEG bytes under a .bmp name: the last expectation shows the loader goes by the bytes, not
    // the extension.
    write(at("photo.bmp"), jpgBytes(sample(40, 30)));
    // A header that claims 100000 x 100000 pixels.
    QByteArray huge = good.left(54);
    // Width and height sit at offsets 18 and 22; the 54-byte prefix keeps both headers but no
    // pixel data.
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    write(at("huge.bmp"), huge);
    // A folder and a named pipe with .bmp names, plus missing.bmp that is never written, join the
    // paths that must throw.
    QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"));
    ::mkfifo(at("pipe.bmp").toLocal8Bit().constData(), 0600);

    for (const char* name : {"empty.bmp", "truncated.bmp", "text.bmp", "huge.bmp", "missing.bmp", "folder.bmp", "pipe.bmp"}) {
        try {
            platform::LoadPicture(at(name));
            // Reached only when LoadPicture returned instead of throwing.
            ADD_FAILURE() << name << " loaded";
        } catch (const platform::RuntimeError&) {
        }
    }
    EXPECT_EQ(platform::LoadPicture(at("photo.bmp")).size(), QSize(40, 30));
}

TEST(PictureFiles, AFailedSaveLeavesTheFileThatWasThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.bmp"));
    platform::SavePicture(sample(5, 5), path);
    // The bytes of the first good save, compared after both failed saves.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A null QImage must be refused with RuntimeError.
    EXPECT_THROW(platform::SavePicture(QImage(), path), platform::RuntimeError) << "an empty picture";
    // A folder that is really a file: the write fails.
    write(dir.filePath(QStringLiteral("notafolder")), "x");
    EXPECT_THROW(platform::SavePicture(sample(5, 5), dir.filePath(QStringLiteral("notafolder/pic.bmp"))),
                 platform::RuntimeError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Two files, keep.bmp and notafolder; a third entry would be a leftover from a failed save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left behind";
}

// The readers hand back a picture that is cut short as if it were whole,
// with the missing rows left as they were in memory or made up; whatever
// the header's kind, such a file is a failed load, and the whole file loads
// pixel for pixel.
TEST(PictureFiles, EveryKindLoadsWholeAndIsAFailedLoadCutShort)
{
    namespace pf = picture_files;
    QTemporaryDir dir;
    // For each kind from the support code, the full bytes and a version cut short are written side
    // by side.
    for (const pf::Kind& k : pf::kinds()) {
        SCOPED_TRACE(k.name.toStdString());
        const QString whole = dir.filePath(k.name), cut = dir.filePath(QStringLiteral("cut-") + k.name);
        write(whole, k.whole);
        write(cut, k.cutShort());
        const std::optional<QImage> img = load(whole);
        ASSERT_TRUE(img) << "the whole file loads";
        if (k.isBmp()) {
            ASSERT_EQ(img->size(), QSize(pf::kWidth, pf::kHeight));
            // Sample points across the grid are checked against the colour the support code placed
            // at each.
            for (const auto& [x, y] : {std::pair{0, 0}, {3, 0}, {4, 0}, {7, 3}, {0, 3}, {5, 2}})
                EXPECT_EQ(platform::GetPixel(*img, x, y), pf::colourAt(x, y)) << x << "," << y;
        } else {
            // Kinds other than BMP are checked for size only.
            EXPECT_EQ(img->size(), QSize(300, 200));
        }
        EXPECT_FALSE(load(cut)) << "cut short by " << k.cut << " bytes";
    }
}

TEST(PictureFiles, HeadersClaimingHugePicturesAreFailedLoads)
{
    QTemporaryDir dir;
    // Each name and its bytes come from the support code; none may load.
    for (const auto& [name, bytes] : picture_files::hugeHeaders()) {
        write(dir.filePath(name), bytes);
        EXPECT_FALSE(load(dir.filePath(name))) << name.toStdString();
    }
}

// A run-length picture may end before its last row: what it never wrote is
// the first palette colour, not whatever the memory held.
TEST(PictureFiles, ARunLengthPictureThatEndsEarlyIsItsFirstColourAfterTheEnd)
{
    namespace pf = picture_files;
    const int bottom = pf::kHeight - 1;
    QByteArray runs;
    // Two runs, each half a row wide, fill the bottom row with the pattern's indices, since a
    // bottom-up BMP decodes the bottom row first.
    for (int x : {0, pf::kWidth / 2}) {
        runs += char(pf::kWidth / 2);
        runs += char(pf::indexAt(x, bottom));
    }
    runs += QByteArray("\0\0\0\1", 4); // end of line, end of the picture
    const pf::Bmp early{.bitsPerPixel = 8, .compression = 1, .palette = pf::palette(256), .pixels = runs};
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("early.bmp")), early.bytes());
    const std::optional<QImage> img = load(dir.filePath(QStringLiteral("early.bmp")));
    ASSERT_TRUE(img);
    EXPECT_EQ(platform::GetPixel(*img, 0, bottom), pf::colourAt(0, bottom));
    EXPECT_EQ(platform::GetPixel(*img, 7, bottom), pf::colourAt(7, bottom));
    // Points above the bottom row were never written by the stream and must come back as palette
    // colour 0.
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {3, 1}, {6, 2}})
        EXPECT_EQ(platform::GetPixel(*img, x, y), pf::paletteColour(0)) << x << "," << y;
}

namespace {
namespace pf = picture_files;

QByteArray zeros(qsizetype n) { return QByteArray(n, '\0'); }

// A small baseline JPEG whose frame header claims another size.
QByteArray jpegClaiming(quint16 w, quint16 h)
{
    QByteArray bytes = pf::jpeg(false);
    // The baseline frame marker FF C0 opens the frame header: two marker bytes, a two-byte length,
    // one precision byte, then big-endian height at offsets 5-6 and width at 7-8. With no marker
    // the result is empty, which the size-limit test catches with ASSERT_FALSE(isEmpty).
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    bytes[sof + 5] = char(h >> 8);
    bytes[sof + 6] = char(h);
    bytes[sof + 7] = char(w >> 8);
    bytes[sof + 8] = char(w);
    return bytes;
}
} // namespace

TEST(PictureFiles, TheSizeLimitHoldsAtItsEdges)
{
    struct Case {
        qint64 w, h;
        bool allowed;
    };
    // The edges pin a side limit of 32767 and an area limit of 8192 x 8192 = 67108864: 32767 x
    // 2048 = 67106816 fits, 32767 x 2049 = 67139583 does not; a zero side and overflowing products
    // are refused.
    const Case cases[] = {{8000, 6000, true},  {8192, 8192, true},      {8192, 8193, false}, {32767, 2048, true},
                          {32767, 2049, false}, {32768, 1, false},      {1, 32767, true},    {0, 5, false},
                          {39, 1048591, false}, {0x7FFFFFFF, 0x7FFFFFFF, false}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::PictureSizeAllowed(c.w, c.h), c.allowed) << c.w << " x " << c.h;
    // A screen past the limit gives the largest size within it.
    EXPECT_EQ(platform::WithinPictureLimit({1920, 1080}), QSize(1920, 1080));
    // Width clamps to 32767, then height is the area limit over it rounded down: 67108864 / 32767
    // = 2048.06 gives 2048; likewise 67108864 / 23040 = 2912.7 gives 2912 on the next line.
    EXPECT_EQ(platform::WithinPictureLimit({40000, 9000}), QSize(32767, 2048));
    EXPECT_EQ(platform::WithinPictureLimit({23040, 4320}), QSize(23040, 2912));
}

// Files just inside and just outside the limit, and tiny files claiming
// huge pictures: the outside ones are refused from the header at once.
TEST(PictureFiles, FilesPastTheSizeLimitAreRefusedFromTheirHeader)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    // Three bytes per pixel rounded up to a multiple of 4: (98301 + 3) / 4 * 4 = 98304 bytes, one
    // full row.
    const pf::Bmp sideInside{.width = 32767, .height = 1, .pixels = zeros((3 * 32767 + 3) / 4 * 4)};
    const pf::Bmp sideOutside{.width = 32768, .height = 1, .pixels = zeros(3 * 32768)};
    // Only 64 bytes of pixels follow a header claiming 8193 x 8192; the timing check below demands
    // that the refusal come from the header.
    const pf::Bmp areaOutside{.width = 8193, .height = 8192, .pixels = zeros(64)};
    // The same claimed size through 16-bit pixels with bit-field masks (compression 3), a
    // different header path.
    const pf::Bmp maskedOutside{.width = 8193, .height = 8192, .bitsPerPixel = 16, .compression = 3,
                                .masks = pf::rgbMasks(false), .pixels = zeros(64)};
    // 518 bytes of run-length codes that claim 39 x 1048591 pixels.
    const pf::Bmp strip{.width = 39, .height = 1048591, .bitsPerPixel = 8, .compression = 1,
                        .palette = pf::palette(2), .pixels = QByteArray(4, '\x01') + QByteArray("\0\1", 2)};
    const Case cases[] = {
        {"side-inside.bmp", sideInside.bytes(), true},
        {"side-outside.bmp", sideOutside.bytes(), false},
        {"area-outside.bmp", areaOutside.bytes(), false},
        {"masked-outside.bmp", maskedOutside.bytes(), false},
        {"strip.bmp", strip.bytes(), false},
        {"huge.jpg", jpegClaiming(40000, 40000), false},
        {"area-outside.jpg", jpegClaiming(8193, 8192), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Catches jpegClaiming returning empty when it finds no frame marker.
        ASSERT_FALSE(c.bytes.isEmpty());
        write(dir.filePath(QString::fromLatin1(c.name)), c.bytes);
        QElapsedTimer clock;
        clock.start();
        const std::optional<QImage> img = load(dir.filePath(QString::fromLatin1(c.name)));
        EXPECT_EQ(bool(img), c.loads);
        if (!c.loads) {
            // The 200 ms bound makes a loader that decodes or allocates before checking the size
            // fail here.
            EXPECT_LT(clock.elapsed(), 200) << "refused at once";
        }
    }
}

// An 8000 x 6000 picture, larger than the image reader's own limit, opens.
TEST(PictureFiles, An8000By6000BmpOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bmp"));
    // The header states 8000 x 6000 at 24 bits; only the first three pixel bytes are given, and
    // resize pads the file with zeros.
    const pf::Bmp big{.width = 8000, .height = 6000, .pixels = QByteArray("\x10\x20\x30", 3)};
    QByteArray bytes = big.bytes();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The rest of the rows are zeros, black; the first pixel is the
        // bottom row's first.
        ASSERT_TRUE(f.resize(54 + qint64(8000) * 3 * 6000));
    }
    const std::optional<QImage> img = load(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->size(), QSize(8000, 6000));
    // BMP stores blue, green, red, so bytes 10 20 30 read as Colour 0x102030, with red in the low
    // byte.
    EXPECT_EQ(platform::GetPixel(*img, 0, 5999), 0x102030);
    EXPECT_EQ(platform::GetPixel(*img, 1, 5999), 0x000000);
    EXPECT_EQ(platform::GetPixel(*img, 0, 0), 0x000000);
}

// Run-length codes that run past a row or the picture, a stream that never
// ends, a top-down run-length header: each is a damaged picture, not a
// picture decoded in part.
TEST(PictureFiles, DamagedRunLengthPicturesAreFailedLoads)
{
    // Builds an 8-bit run-length BMP (compression 1) with a 256-colour palette; a negative height,
    // passed as quint32, makes the header top-down.
    auto rle8 = [](QByteArray runs, quint32 height = pf::kHeight) {
        return pf::Bmp{.height = height, .bitsPerPixel = 8, .compression = 1, .palette = pf::palette(256),
                       .pixels = runs}
            .bytes();
    };
    // Run-length escapes: 00 00 ends a row, 00 01 ends the picture.
    const QByteArray eol("\0\0", 2), end("\0\1", 2);
    const QByteArray fourRows = eol + eol + eol + eol;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // "\x09\x01" is nine pixels of index 1 in one run; "\x00\x09" is nine literal pixels padded to
    // ten bytes; "\x00\x02" jumps right and down by the next two bytes.
    const Case cases[] = {
        {"a run past its row", rle8(QByteArray("\x09\x01", 2) + eol + end)},
        {"a run after the last row", rle8(fourRows + QByteArray("\x01\x01", 2) + end)},
        {"a row below the last", rle8(fourRows + eol + end)},
        {"literal pixels past their row", rle8(QByteArray("\x00\x09", 2) + QByteArray(10, '\x01') + eol + end)},
        {"a jump below the picture", rle8(QByteArray("\x00\x02\x00\x05", 4) + end)},
        {"a jump past the row", rle8(QByteArray("\x00\x02\x09\x00", 4) + end)},
        {"no end of the picture", rle8(QByteArray("\x08\x01", 2) + eol)},
        {"a top-down header", rle8(QByteArray("\x08\x01", 2) + eol + end, quint32(-pf::kHeight))},
        {"a 4-bit run past its row",
         pf::Bmp{.bitsPerPixel = 4, .compression = 2, .palette = pf::palette(16),
                 .pixels = QByteArray("\x0A\x11", 2) + eol + end}
             .bytes()},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.bmp"));
        write(path, c.bytes);
        EXPECT_FALSE(load(path)) << c.name;
    }
    // One run of 8 pixels, four row ends and the end code make the well-formed control, so the
    // cases above fail for their damage and not for the header.
    write(dir.filePath(QStringLiteral("whole.bmp")), rle8(QByteArray("\x08\x01", 2) + fourRows + end));
    EXPECT_TRUE(load(dir.filePath(QStringLiteral("whole.bmp")))) << "a whole picture still loads";
}

// 16-bit pixels, every channel widened to 0..255: the largest value of
// each is 255, the channel's value v of n bits is v * 255 / (2^n - 1)
// rounded to the nearest.
TEST(PictureFiles, SixteenBitPicturesLoadWithFullChannels)
{
    // Packs each mask as four bytes in host order.
    auto masks = [](std::initializer_list<quint32> m) {
        QByteArray b;
        for (quint32 v : m)
            b += QByteArray(reinterpret_cast<const char*>(&v), 4);
        return b;
    };
    // Two rows of four pixels, each row padded to 4 bytes already (8 bytes);
    // the bottom row first.
    auto rows = [](std::array<quint16, 4> top, std::array<quint16, 4> bottom) {
        QByteArray b;
        // The bottom row goes first, as a bottom-up BMP stores it, and each 16-bit pixel is
        // written low byte first.
        for (const auto& row : {bottom, top})
            for (int x = 0; x < 4; ++x) {
                b += char(row[x]);
                b += char(row[x] >> 8);
            }
        return b;
    };
    struct Case {
        const char* name;
        pf::Bmp bmp;
    };
    // 5-5-5: full red, full green, full blue, white; black, 16s, 1s, 15s.
    const QByteArray p555 = rows({0x7C00, 0x03E0, 0x001F, 0x7FFF}, {0x0000, 0x4210, 0x0421, 0x3DEF});
    // 5-6-5: the same, green of 6 bits (32, 1 and 31 in the bottom row).
    const QByteArray p565 = rows({0xF800, 0x07E0, 0x001F, 0xFFFF}, {0x0000, 0x8410, 0x0821, 0x7BEF});
    // Without compression 3 the loader must assume 5-5-5; with it, the masks say where each
    // channel lies.
    const Case c555[] = {
        {"5-5-5 without masks", {.width = 4, .height = 2, .bitsPerPixel = 16, .pixels = p555}},
        {"5-5-5 with masks",
         {.width = 4, .height = 2, .bitsPerPixel = 16, .compression = 3, .masks = masks({0x7C00, 0x03E0, 0x001F}),
          .pixels = p555}},
    };
    const Case c565[] = {
        {"5-6-5 with masks",
         {.width = 4, .height = 2, .bitsPerPixel = 16, .compression = 3, .masks = masks({0xF800, 0x07E0, 0x001F}),
          .pixels = p565}},
        {"5-6-5 with masks in a v5 header",
         {.header = 124, .width = 4, .height = 2, .bitsPerPixel = 16, .compression = 3,
          .masks = masks({0xF800, 0x07E0, 0x001F, 0}), .pixels = p565}},
    };
    // Full red is expected as 0x0000FF, so Colour keeps red in its low byte; 0x7C00 has all five
    // red bits set.
    const platform::Colour top[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    // 5 bits: 16 -> 132, 1 -> 8, 15 -> 123; 6 bits: 32 -> 130, 1 -> 4, 31 -> 125.
    const platform::Colour bottom555[] = {0x000000, 0x848484, 0x080808, 0x7B7B7B};
    // 0x8410 splits into red 16, green 32 and blue 16, which widen to 132, 130 and 132.
    const platform::Colour bottom565[] = {0x000000, 0x848284, 0x080408, 0x7B7D7B};
    QTemporaryDir dir;
    // Every case is written to the same path, replacing the one before.
    auto check = [&](const Case& c, const platform::Colour* bottom) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("sixteen.bmp"));
        write(path, c.bmp.bytes());
        const std::optional<QImage> img = load(path);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->size(), QSize(4, 2));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(platform::GetPixel(*img, x, 0), top[x]) << x;
            EXPECT_EQ(platform::GetPixel(*img, x, 1), bottom[x]) << x;
        }
    };
    for (const Case& c : c555)
        check(c, bottom555);
    for (const Case& c : c565)
        check(c, bottom565);
}
