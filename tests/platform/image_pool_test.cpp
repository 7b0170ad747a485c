#include "platform/image_pool.h"
#include "platform/image_pool_pages.h"
#include "platform/picturefile.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using platform::keptBufferBytes;
using platform::keptBufferLimit;
using platform::recycledImage;

namespace {
// The bytes in huge pages of the mapping that holds `at` (AnonHugePages in
// /proc/self/smaps; a mapping merged with its neighbours counts theirs too),
// or -1 when there is no such mapping to read.
qint64 hugePageBytes(const void* at)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto a = reinterpret_cast<std::uintptr_t>(at);
    bool inside = false, found = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long long start = 0, end = 0;
        char dash = 0;
        // A mapping's first line: "start-end perms ...".
        if (std::sscanf(line.c_str(), "%llx%c%llx ", &start, &dash, &end) == 3 && dash == '-') {
            inside = start <= a && a < end;
            found = found || inside;
            continue;
        }
        long long kb = 0;
        if (inside && std::sscanf(line.c_str(), "AnonHugePages: %lld kB", &kb) == 1)
            return kb * 1024;
    }
    return found ? 0 : -1;
}
} // namespace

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

// A buffer made blank (small pages) and drawn on tile by tile, then taken to
// be written whole (a picture opened at the same size), is in huge pages as
// a new one would be, not left in small pages.
TEST(ImagePool, ABlankBufferTakenToBeWrittenWholeComesInHugePages)
{
    // 16 MB, eight huge pages, each of 64 rows of eight 4 KB pages (as wide
    // as a large canvas); a size no other test takes.
    constexpr int w = 8192, h = 512;
    // Nothing kept from before: a buffer of the largest size, released,
    // pushes every other out of the pool (mapped, never written).
    recycledImage(8192, 8192, false);
    const uchar* blankBits = nullptr;
    {
        QImage blank = recycledImage(w, h, false);
        ASSERT_FALSE(blank.isNull());
        blankBits = blank.constBits();
        // A tile of 64 x 64 in every row of tiles, corner to corner: one page
        // of each row, an eighth of every 2 MB range.
        for (int y = 0; y < h; ++y) {
            const int x0 = y / 64 * 64 * w / h;
            std::fill_n(reinterpret_cast<QRgb*>(blank.scanLine(y)) + x0, 64, qRgb(1, 2, 3));
        }
        ASSERT_EQ(hugePageBytes(blankBits), 0) << "a blank buffer keeps small pages";
    }
    QImage whole = recycledImage(w, h);
    ASSERT_EQ(whole.constBits(), blankBits) << "the released buffer is reused";
    const qint64 bytes = qint64(w) * h * 4, huge = hugePageBytes(whole.constBits());
    if (huge < bytes / 2) {
        // A new buffer for a whole write gets huge pages, where the system
        // gives them at all.
        const QImage fresh = recycledImage(w, h + 1);
        if (hugePageBytes(fresh.constBits()) < bytes / 2)
            GTEST_SKIP() << "the system gives no huge pages here";
    }
    EXPECT_GE(huge, bytes / 2) << "bytes in huge pages of the reused buffer";
}

// The ranges given up before a kept buffer is written whole are the 2 MB
// ranges at 2 MB addresses, the only ones a huge page can back, counted
// there: a mapping the system placed elsewhere (older kernels do) has part
// ranges at its ends, which stay as they are.
TEST(ImagePool, RangesGivenUpLieAtHugePageAddressesInsideTheBuffer)
{
    using platform::pages::rangesToGiveUp;
    constexpr std::uintptr_t K = 1 << 10, M = 1 << 20;
    constexpr std::size_t page = 4 * K;
    struct Made {
        std::uintptr_t from, to; // addresses of pages made
    };
    struct Case {
        const char* what;
        std::uintptr_t start;
        std::size_t size;
        std::vector<Made> made;
        std::vector<std::uintptr_t> givenUp;
    };
    const Case cases[] = {
        {"at a 2 MB address, ranges made, a quarter made and half made",
         2 * M, 8 * M, {{4 * M, 6 * M}, {6 * M, 6 * M + 512 * K}, {8 * M, 9 * M}}, {2 * M, 6 * M}},
        {"4 KB past a 2 MB address, nothing made", 2 * M + 4 * K, 8 * M, {}, {4 * M, 6 * M, 8 * M}},
        {"4 KB past, one whole range made", 2 * M + 4 * K, 8 * M, {{6 * M, 8 * M}}, {4 * M, 8 * M}},
        {"1 MB short of a 2 MB address: one whole range", 3 * M, 4 * M, {}, {4 * M}},
        {"4 KB past, the last whole range ends at the buffer's end, nothing made in it",
         2 * M + 4 * K, 6 * M - 4 * K, {{4 * M, 6 * M}}, {6 * M}},
        {"no whole range inside", 3 * M, 2 * M, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> present(c.size / page);
        for (std::size_t i = 0; i < present.size(); ++i)
            for (const Made& m : c.made)
                present[i] |= m.from <= c.start + i * page && c.start + i * page < m.to;
        const std::vector<std::uintptr_t> got = rangesToGiveUp(c.start, c.size, present, page);
        EXPECT_EQ(got, c.givenUp);
        // Giving up a range reaching outside the buffer would lose its
        // neighbours' pages.
        for (const std::uintptr_t at : got) {
            EXPECT_EQ(at % (2 * M), 0u) << std::hex << std::showbase << at;
            EXPECT_TRUE(c.start <= at && at + 2 * M <= c.start + c.size) << std::hex << std::showbase << at;
        }
    }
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
