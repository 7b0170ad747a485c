#include "platform/gdi.h"

#include <gtest/gtest.h>

using platform::Colour;

namespace {
constexpr Colour kKey = 0x00FF00, kA = 0x0000FF, kB = 0xFF0000, kBack = 0x101010;

QImage filled(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::toPixel(c));
    return img;
}

// A 4 x 4 stamp: key colour everywhere but a 2 x 2 core of kA and one kB corner.
QImage stamp()
{
    QImage s = filled(4, 4, kKey);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x)
            platform::SetPixel(s, x, y, kA);
    platform::SetPixel(s, 3, 3, kB);
    return s;
}

int count(const QImage& img, Colour c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += platform::GetPixel(img, x, y) == c;
    return n;
}
} // namespace

TEST(TransparentCopy, LeavesOutTheKeyColourAndClipsAtEveryEdge)
{
    struct Case {
        int dx, dy;
        int coreShown; // pixels of kA that land inside the 6 x 6 target
        bool cornerShown;
        QRect written;
    };
    const Case cases[] = {
        {1, 1, 4, true, QRect(1, 1, 4, 4)},     // fully inside
        {-2, -2, 1, true, QRect(0, 0, 2, 2)},   // negative: only the lower right quarter
        {4, 4, 1, false, QRect(4, 4, 2, 2)},    // cut at the right and bottom
        {-1, 3, 4, false, QRect(0, 3, 3, 3)},   // cut at the left and bottom
        {3, -3, 0, false, QRect(3, 0, 3, 1)},   // cut at the top and right: only the last row
        {6, 0, 0, false, QRect()},              // entirely outside
        {-4, 0, 0, false, QRect()},
    };
    for (const Case& c : cases) {
        QImage dst = filled(6, 6, kBack);
        const QRect written = platform::TransparentCopy(dst, c.dx, c.dy, stamp(), kKey);
        EXPECT_EQ(count(dst, kA), c.coreShown) << c.dx << "," << c.dy;
        EXPECT_EQ(count(dst, kB), c.cornerShown ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(count(dst, kKey), 0) << "the key colour never lands";
        EXPECT_EQ(written, c.written) << c.dx << "," << c.dy;
    }
}

TEST(FloodFill, FillsTheFourConnectedAreaOfTheColourUnderThePoint)
{
    // A diagonal wall of kA splits the picture; diagonal neighbours do not connect.
    QImage img = filled(5, 5, kBack);
    for (int i = 0; i < 5; ++i)
        platform::SetPixel(img, i, 4 - i, kA);
    const QRect changed = platform::FloodFillSurface(img, 0, 0, kB);
    EXPECT_EQ(count(img, kB), 10) << "the upper-left triangle only";
    EXPECT_EQ(platform::GetPixel(img, 4, 4), kBack);
    EXPECT_EQ(changed, QRect(0, 0, 4, 4));
    // Filling with the colour that is already there changes nothing.
    EXPECT_TRUE(platform::FloodFillSurface(img, 0, 0, kB).isEmpty());
    EXPECT_TRUE(platform::FloodFillSurface(img, 7, 0, kB).isEmpty()) << "outside the picture";
}

TEST(Pixels, OutsideTheImageReadsMinusOneAndWritesNothing)
{
    QImage img = filled(2, 2, kBack);
    EXPECT_EQ(platform::GetPixel(img, 1, 1), kBack);
    EXPECT_EQ(platform::GetPixel(img, 2, 0), -1);
    EXPECT_FALSE(platform::SetPixel(img, -1, 0, kA));
    EXPECT_TRUE(platform::SetPixel(img, 0, 1, kA));
    EXPECT_EQ(platform::GetPixel(img, 0, 1), kA);
}
