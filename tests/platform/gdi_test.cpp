#include "platform/gdi.h"
#include "platform/form.h"
#include "platform/image_pool.h"
#include "platform/picturebox.h"

#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <vector>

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

namespace {
// The area by the book: a breadth-first walk over the four neighbours, one
// pixel at a time, for comparison.
QImage referenceFill(QImage img, int x, int y, Colour fill)
{
    const Colour target = platform::GetPixel(img, x, y);
    if (target == -1 || target == fill)
        return img;
    std::vector<QPoint> todo{{x, y}};
    platform::SetPixel(img, x, y, fill);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (platform::GetPixel(img, q.x(), q.y()) == target) {
                platform::SetPixel(img, q.x(), q.y(), fill);
                todo.push_back(q);
            }
        }
    }
    return img;
}
} // namespace

TEST(FloodFill, PaintsExactlyTheAreaAWalkOverNeighboursFinds)
{
    // Random pictures of two or three colours make ragged areas that wind
    // up, down and back round obstacles; odd widths leave partial blocks at
    // the row ends.
    std::mt19937 gen(7);
    const Colour palette[] = {kBack, kA, kKey};
    for (int round = 0; round < 400; ++round) {
        const int w = 1 + static_cast<int>(gen() % 61), h = 1 + static_cast<int>(gen() % 41);
        const int colours = 2 + round % 2;
        // Mostly the back colour, so that the areas are large.
        QImage img = filled(w, h, kBack);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (gen() % 100 < 35)
                    platform::SetPixel(img, x, y, palette[1 + gen() % (colours - 1)]);
        const int sx = static_cast<int>(gen() % w), sy = static_cast<int>(gen() % h);
        const QImage want = referenceFill(img, sx, sy, kB);
        QImage got = img;
        const QRect changed = platform::FloodFillSurface(got, sx, sy, kB);
        ASSERT_EQ(got, want) << "round " << round << ": " << w << " x " << h << " from " << sx << "," << sy;
        // The rectangle reported is the bounding box of what changed.
        QRect expected;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (platform::GetPixel(img, x, y) != platform::GetPixel(want, x, y))
                    expected |= QRect(x, y, 1, 1);
        EXPECT_EQ(changed, expected) << "round " << round;
    }
}

namespace {
// Each pixel its own colour: x in red, y in green.
QImage numbered(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            platform::SetPixel(img, x, y, platform::RGB(x, y, 0));
    return img;
}
} // namespace

TEST(StretchNearest, EachTargetPixelTakesTheSourcePixelAtItsScaledPositionRoundedDown)
{
    struct Case {
        const char* what;
        QSize src, part, size, dst;
        QRect written;
    };
    const Case cases[] = {
        {"enlarged 3 times", {4, 3}, {}, {12, 9}, {12, 9}, {0, 0, 12, 9}},
        {"reduced 3 times", {12, 9}, {}, {4, 3}, {4, 3}, {0, 0, 4, 3}},
        {"by an uneven ratio", {3, 2}, {}, {5, 7}, {5, 7}, {0, 0, 5, 7}},
        {"from the top-left part", {10, 10}, {4, 2}, {8, 4}, {8, 4}, {0, 0, 8, 4}},
        {"clipped to the target", {4, 3}, {}, {12, 9}, {7, 5}, {0, 0, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage src = numbered(c.src.width(), c.src.height());
        const QSize part = c.part.isValid() ? c.part : c.src;
        QImage dst = filled(c.dst.width(), c.dst.height(), kBack);
        EXPECT_EQ(platform::StretchNearest(dst, src, c.size, c.part), c.written);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) {
                const int sx = x * part.width() / c.size.width(), sy = y * part.height() / c.size.height();
                ASSERT_EQ(platform::GetPixel(dst, x, y), platform::RGB(sx, sy, 0)) << x << "," << y;
            }
    }
}

TEST(StretchNearest, EnlargedAndReducedAgainComesBackExact)
{
    const QImage src = numbered(7, 5);
    for (int factor : {2, 3}) {
        QImage big = filled(7 * factor, 5 * factor, kBack);
        platform::StretchNearest(big, src, big.size());
        // Only each block's top-left pixel is read back.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                if (x % factor || y % factor)
                    platform::SetPixel(big, x, y, kKey);
        QImage back = filled(7, 5, kBack);
        platform::StretchNearest(back, big, back.size());
        EXPECT_EQ(back, src) << "factor " << factor;
    }
}

TEST(StretchSmooth, FillsTheTargetClippedToThePictureAndLeavesTheRest)
{
    // One colour stretched stays that colour, whatever the filter does at
    // the edges; what lies outside the target keeps its own.
    QImage dst = filled(10, 8, 0x000000);
    const QImage src = filled(3, 2, 0x0000FF);
    EXPECT_EQ(platform::StretchSmooth(dst, src, QRect(6, 4, 7, 6)), QRect(6, 4, 4, 4));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(platform::GetPixel(dst, x, y), x >= 6 && y >= 4 ? 0x0000FFu : 0x000000u) << x << "," << y;
    EXPECT_TRUE(platform::StretchSmooth(dst, src, QRect(20, 0, 4, 4)).isEmpty());
}

// A box copying another box's image onto its own, when the two are states of
// one picture (the target was given the source's picture before the source
// drew on): each copy reads the source as it is, not as the target's turn to
// drawing leaves the shared pixels.
TEST(BoxCopies, ReadTheSourceBeforeTheTargetTakesThePixelsForWriting)
{
    using platform::PictureBox;
    struct Copy {
        const char* name;
        std::function<void(PictureBox& dst, const QImage& src)> run;
    };
    const Copy copies[] = {
        {"TransparentCopy", [](PictureBox& d, const QImage& s) { platform::TransparentCopy(d, 0, 0, s, kKey); }},
        {"StretchNearest", [](PictureBox& d, const QImage& s) { platform::StretchNearest(d, s, QSize(8, 8)); }},
        {"StretchSmooth", [](PictureBox& d, const QImage& s) { platform::StretchSmooth(d, s, QRect(0, 0, 8, 8)); }},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.name);
        platform::Form form{QStringLiteral("host"), false};
        PictureBox src{form, QStringLiteral("src")}, dst{form, QStringLiteral("dst")};
        for (PictureBox* b : {&src, &dst}) {
            b->Move(0, 0, 8 * 15, 8 * 15);
            b->setBackColor(kBack);
        }
        src.PSet(0, 0, kB); // the source's pixels become a state
        dst.setPictureFromImage(src);
        dst.Cls(); // the target's image is that state, shared
        src.Line(0, 0, 7 * 15, 7 * 15, kA, PictureBox::Box::BF); // the source moves on
        c.run(dst, src.Image());
        EXPECT_EQ(count(dst.Image(), kA), 64) << "the source as it is now, every pixel";
        EXPECT_EQ(count(src.Image(), kA), 64) << "the source is left as it was";
    }
}

// A blank box whose image would come from a kept buffer (a picture of its
// size released just before), stretched onto from a source with nothing to
// copy: nothing is written, so the box still shows its back colour, not what
// the buffer last held.
TEST(StretchNearest, NothingToCopyLeavesABlankBoxItsBackColour)
{
    using platform::PictureBox;
    struct Case {
        const char* what;
        QImage src;
        QSize part;
    };
    const Case cases[] = {
        {"no source", QImage(), {}},
        {"a part of no pixels", filled(4, 4, kA), QSize(0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Form form{QStringLiteral("host"), false};
        PictureBox box{form, QStringLiteral("box")};
        box.Move(0, 0, 8 * 15, 8 * 15);
        box.setBackColor(kBack);
        ASSERT_TRUE(box.ImageIsPlain());
        { QImage earlier = platform::recycledImage(8, 8); earlier.fill(platform::toPixel(kB)); }
        platform::StretchNearest(box, c.src, QSize(8, 8), c.part);
        EXPECT_TRUE(box.Image() == filled(8, 8, kBack)) << count(box.Image(), kB) << " pixels of the earlier picture";
    }
}
