#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/picturefile.h"
#include "support/picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {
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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bmpBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
    return bytes;
}

// The picture, or nothing when the load failed.
std::optional<QImage> load(const QString& path)
{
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
    const QByteArray header = f.read(30);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24) << "bits per pixel";
    const QImage back = platform::LoadPicture(path);
    ASSERT_EQ(back.size(), img.size());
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
    write(at("photo.bmp"), jpgBytes(sample(40, 30)));
    // A header that claims 100000 x 100000 pixels.
    QByteArray huge = good.left(54);
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    write(at("huge.bmp"), huge);
    QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"));
    ::mkfifo(at("pipe.bmp").toLocal8Bit().constData(), 0600);

    for (const char* name : {"empty.bmp", "truncated.bmp", "text.bmp", "huge.bmp", "missing.bmp", "folder.bmp", "pipe.bmp"}) {
        try {
            platform::LoadPicture(at(name));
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
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_THROW(platform::SavePicture(QImage(), path), platform::RuntimeError) << "an empty picture";
    // A folder that is really a file: the write fails.
    write(dir.filePath(QStringLiteral("notafolder")), "x");
    EXPECT_THROW(platform::SavePicture(sample(5, 5), dir.filePath(QStringLiteral("notafolder/pic.bmp"))),
                 platform::RuntimeError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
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
    for (const pf::Kind& k : pf::kinds()) {
        SCOPED_TRACE(k.name.toStdString());
        const QString whole = dir.filePath(k.name), cut = dir.filePath(QStringLiteral("cut-") + k.name);
        write(whole, k.whole);
        write(cut, k.cutShort());
        const std::optional<QImage> img = load(whole);
        ASSERT_TRUE(img) << "the whole file loads";
        if (k.isBmp()) {
            ASSERT_EQ(img->size(), QSize(pf::kWidth, pf::kHeight));
            for (const auto& [x, y] : {std::pair{0, 0}, {3, 0}, {4, 0}, {7, 3}, {0, 3}, {5, 2}})
                EXPECT_EQ(platform::GetPixel(*img, x, y), pf::colourAt(x, y)) << x << "," << y;
        } else {
            EXPECT_EQ(img->size(), QSize(300, 200));
        }
        EXPECT_FALSE(load(cut)) << "cut short by " << k.cut << " bytes";
    }
}

TEST(PictureFiles, HeadersClaimingHugePicturesAreFailedLoads)
{
    QTemporaryDir dir;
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
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {3, 1}, {6, 2}})
        EXPECT_EQ(platform::GetPixel(*img, x, y), pf::paletteColour(0)) << x << "," << y;
}
