#include "platform/image_pool.h"

#include <gtest/gtest.h>
#include <climits>

using platform::keptBufferBytes;
using platform::recycledImage;

TEST(ImagePool, KeepsReleasedBuffersUpToItsBytesNotUpToACount)
{
    constexpr qsizetype kCap = qsizetype(64) << 20;
    // 20 MB each: four of them would be 80 MB.
    {
        QImage a = recycledImage(2500, 2000), b = recycledImage(2500, 2000), c = recycledImage(2500, 2000),
               d = recycledImage(2500, 2000);
        ASSERT_FALSE(a.isNull() || b.isNull() || c.isNull() || d.isNull());
    }
    EXPECT_LE(keptBufferBytes(), kCap);
    EXPECT_EQ(keptBufferBytes(), 3 * qsizetype(20'000'000));

    // One canvas of 4000 x 3000 (48 MB) is kept, and taken again.
    const uchar* first = nullptr;
    {
        QImage big = recycledImage(4000, 3000);
        ASSERT_FALSE(big.isNull());
        first = big.constBits();
    }
    EXPECT_LE(keptBufferBytes(), kCap);
    QImage again = recycledImage(4000, 3000);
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
