#include "platform/image_pool.h"
#include "platform/picturefile.h"

#include <gtest/gtest.h>
#include <climits>

using platform::keptBufferBytes;
using platform::keptBufferLimit;
using platform::recycledImage;

TEST(ImagePool, KeepsReleasedBuffersUpToItsBytesNotUpToACount)
{
    // One picture of the largest size is kept whole.
    EXPECT_EQ(keptBufferLimit(), platform::kMaxPicturePixels * 4);
    // Each a little over a quarter of the limit: four of them would pass it.
    const int w = 4096, h = int(keptBufferLimit() / 4 / (4 * w)) + 16;
    const qsizetype each = qsizetype(w) * h * 4;
    {
        QImage a = recycledImage(w, h), b = recycledImage(w, h), c = recycledImage(w, h), d = recycledImage(w, h);
        ASSERT_FALSE(a.isNull() || b.isNull() || c.isNull() || d.isNull());
    }
    EXPECT_LE(keptBufferBytes(), keptBufferLimit());
    EXPECT_EQ(keptBufferBytes(), 3 * each);

    // A canvas of 8000 x 6000 (192 MB) is kept, and taken again.
    const uchar* first = nullptr;
    {
        QImage big = recycledImage(8000, 6000);
        ASSERT_FALSE(big.isNull());
        first = big.constBits();
    }
    EXPECT_LE(keptBufferBytes(), keptBufferLimit());
    QImage again = recycledImage(8000, 6000);
    EXPECT_EQ(again.constBits(), first) << "the released buffer is reused";
}

TEST(ImagePool, SizesThatWouldWrapRoundGiveNoPicture)
{
    struct Case {
        int w, h;
    };
    // 4 x width x height passes 2^63 in the first two.
    for (const Case c : {Case{INT_MAX, INT_MAX}, Case{INT_MAX, (1 << 30) + 2}, Case{0, 5}, Case{5, -1}})
        EXPECT_TRUE(recycledImage(c.w, c.h).isNull()) << c.w << " x " << c.h;
}
