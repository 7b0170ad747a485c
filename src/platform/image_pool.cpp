#include "platform/image_pool.h"

#include "platform/image_pool_pages.h"
#include "platform/picturefile.h"

#include <QtNumeric>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace pages {
std::vector<std::uintptr_t> rangesToGiveUp(std::uintptr_t start, std::size_t size,
                                           std::span<const unsigned char> present, std::size_t page)
{
    std::vector<std::uintptr_t> ranges;
    const std::size_t perRange = page ? kHugePage / page : 0;
    if (!perRange)
        return ranges;
    size = std::min(size, present.size() * page);
    // From the first 2 MB address in the buffer, not its start, which older
    // kernels may place elsewhere.
    for (std::uintptr_t at = (start + kHugePage - 1) / kHugePage * kHugePage; at - start + kHugePage <= size;
         at += kHugePage) {
        const auto first = present.begin() + std::ptrdiff_t((at - start) / page);
        const auto made = std::count_if(first, first + std::ptrdiff_t(perRange), [](unsigned char p) { return p & 1; });
        if (std::size_t(made) < perRange / 2)
            ranges.push_back(at);
    }
    return ranges;
}
} // namespace pages

namespace {
using pages::kHugePage;

struct Buffer {
    uchar* data;
    qsizetype bytes;
    bool huge; // mapped and asked for in huge pages
};

// Released buffers, newest last, up to kKeepBytes in all: the largest
// picture the program takes in, so that a view or canvas of any size made
// again (the transparency editor's zoom, a canvas after an undo) finds its
// last buffer still in use instead of fresh pages, which cost far more than
// the copy. A cap by count would hold many pictures that nothing may ever
// take again.
constexpr qsizetype kKeepBytes = qsizetype(kMaxPicturePixels) * 4;

struct Pool {
    std::deque<Buffer> buffers;
    qsizetype bytes = 0;
};

Pool& pool()
{
    static auto* p = new Pool; // outlives every picture
    return *p;
}

// Large buffers are mapped, in whole huge pages.
bool mapped(qsizetype bytes) { return bytes >= qsizetype(2 * kHugePage); }
size_t mappedSize(qsizetype bytes) { return (static_cast<size_t>(bytes) + kHugePage - 1) / kHugePage * kHugePage; }

// Makes the pages of a mapped buffer not made yet, in one call.
void populate(void* data, size_t size)
{
#ifdef MADV_POPULATE_WRITE
    ::madvise(data, size, MADV_POPULATE_WRITE);
#else
    ::madvise(data, size, 23); // MADV_POPULATE_WRITE, Linux 5.14
#endif
}

// Memory for a buffer, new or kept. One about to be written whole is asked
// for in huge pages where the system gives them, its pages made at once, in
// one call: page by page as first written, the faults of a large picture
// cost many times the writing itself (the first large file opened). One
// written tile by tile (a blank canvas, a magnified view) keeps small pages,
// even where the system would give huge ones unasked: a tile drawn on would
// otherwise bring in a whole 2 MB page, and a stroke across a large canvas
// hundreds of them. A kept buffer goes the same way when taken to be written
// whole (wholeWrite); one made whole and taken to be written tile by tile
// keeps its pages, all made already, so that a stroke brings in none.
Buffer fresh(qsizetype bytes, bool made)
{
    if (!mapped(bytes))
        return {static_cast<uchar*>(std::malloc(static_cast<size_t>(bytes))), bytes, false};
    const size_t size = mappedSize(bytes);
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return {nullptr, bytes, false};
    if (!made) {
        ::madvise(data, size, MADV_NOHUGEPAGE);
        return {static_cast<uchar*>(data), bytes, false};
    }
    ::madvise(data, size, MADV_HUGEPAGE);
    populate(data, size);
    return {static_cast<uchar*>(data), bytes, true};
}

// A kept buffer in small pages, about to be written whole. Asking for huge
// pages changes only pages not made yet, and a 2 MB range holding any small
// page keeps small ones; the tiles of one stroke across a blank canvas leave
// some in nearly every range, and filling 8000 x 6000 over them took ten
// times as long as in huge pages. The contents do not matter: a range mostly
// not made is given up and made again in a huge page; one mostly made keeps
// its pages, which are cheaper to write than new ones. Only whole ranges at
// 2 MB addresses can be huge pages: the part ranges at the ends of a buffer
// placed elsewhere are only made. Where huge pages cannot be asked for, the
// pages are only made.
void wholeWrite(Buffer& b)
{
    const size_t size = mappedSize(b.bytes);
    if (::madvise(b.data, size, MADV_HUGEPAGE) == 0) {
        b.huge = true;
        const long page = ::sysconf(_SC_PAGESIZE);
        std::vector<unsigned char> present(page > 0 ? size / size_t(page) : 0);
        if (!present.empty() && ::mincore(b.data, size, present.data()) == 0) {
            for (const std::uintptr_t at :
                 pages::rangesToGiveUp(reinterpret_cast<std::uintptr_t>(b.data), size, present, size_t(page)))
                ::madvise(reinterpret_cast<void*>(at), kHugePage, MADV_DONTNEED);
        }
    }
    populate(b.data, size);
}

void dispose(const Buffer& b)
{
    if (mapped(b.bytes))
        ::munmap(b.data, mappedSize(b.bytes));
    else
        std::free(b.data);
}

void release(void* info)
{
    auto* b = static_cast<Buffer*>(info);
    Pool& p = pool();
    if (b->bytes > kKeepBytes) {
        dispose(*b);
    } else {
        p.buffers.push_back(*b);
        p.bytes += b->bytes;
    }
    delete b;
    while (p.bytes > kKeepBytes) {
        dispose(p.buffers.front());
        p.bytes -= p.buffers.front().bytes;
        p.buffers.pop_front();
    }
}

Buffer acquire(qsizetype bytes, bool made = true)
{
    Pool& p = pool();
    for (auto it = p.buffers.rbegin(); it != p.buffers.rend(); ++it) {
        if (it->bytes == bytes) {
            Buffer b = *it;
            p.bytes -= bytes;
            p.buffers.erase(std::next(it).base());
            // Taken to be written whole: its pages made at once, in huge
            // ones where it was first written tile by tile.
            if (made && mapped(bytes)) {
                if (b.huge)
                    populate(b.data, mappedSize(bytes));
                else
                    wholeWrite(b);
            }
            return b;
        }
    }
    return fresh(bytes, made);
}
} // namespace

qsizetype keptBufferBytes() { return pool().bytes; }
qsizetype keptBufferLimit() { return kKeepBytes; }

QImage recycledImage(int width, int height, bool made)
{
    if (width <= 0 || height <= 0)
        return {};
    qsizetype bytesPerLine = 0, bytes = 0;
    // Sizes near the limits of an int would wrap round: no such picture.
    if (qMulOverflow(qsizetype(width), qsizetype(4), &bytesPerLine) || qMulOverflow(bytesPerLine, qsizetype(height), &bytes))
        return {};
    const Buffer b = acquire(bytes, made);
    if (!b.data)
        return {};
    return QImage(b.data, width, height, bytesPerLine, QImage::Format_RGB32, release, new Buffer(b));
}

QImage recycledCopy(const QImage& src)
{
    if (src.isNull())
        return src;
    const qsizetype bytes = src.sizeInBytes();
    const Buffer b = acquire(bytes);
    if (!b.data)
        return src.copy();
    std::memcpy(b.data, src.constBits(), static_cast<size_t>(bytes));
    return QImage(b.data, src.width(), src.height(), src.bytesPerLine(), src.format(), release, new Buffer(b));
}

} // namespace platform
