#include "platform/image_pool.h"

#include "platform/picturefile.h"

#include <QtNumeric>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace platform {

namespace {
struct Buffer {
    uchar* data;
    qsizetype bytes;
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

void release(void* info)
{
    auto* b = static_cast<Buffer*>(info);
    Pool& p = pool();
    if (b->bytes > kKeepBytes) {
        std::free(b->data);
    } else {
        p.buffers.push_back(*b);
        p.bytes += b->bytes;
    }
    delete b;
    while (p.bytes > kKeepBytes) {
        std::free(p.buffers.front().data);
        p.bytes -= p.buffers.front().bytes;
        p.buffers.pop_front();
    }
}

uchar* acquire(qsizetype bytes)
{
    Pool& p = pool();
    for (auto it = p.buffers.rbegin(); it != p.buffers.rend(); ++it) {
        if (it->bytes == bytes) {
            uchar* data = it->data;
            p.bytes -= bytes;
            p.buffers.erase(std::next(it).base());
            return data;
        }
    }
    return static_cast<uchar*>(std::malloc(static_cast<size_t>(bytes)));
}
} // namespace

qsizetype keptBufferBytes() { return pool().bytes; }
qsizetype keptBufferLimit() { return kKeepBytes; }

QImage recycledImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    qsizetype bytesPerLine = 0, bytes = 0;
    // Sizes near the limits of an int would wrap round: no such picture.
    if (qMulOverflow(qsizetype(width), qsizetype(4), &bytesPerLine) || qMulOverflow(bytesPerLine, qsizetype(height), &bytes))
        return {};
    uchar* data = acquire(bytes);
    if (!data)
        return {};
    return QImage(data, width, height, bytesPerLine, QImage::Format_RGB32, release, new Buffer{data, bytes});
}

QImage recycledCopy(const QImage& src)
{
    if (src.isNull())
        return src;
    const qsizetype bytes = src.sizeInBytes();
    uchar* data = acquire(bytes);
    if (!data)
        return src.copy();
    std::memcpy(data, src.constBits(), static_cast<size_t>(bytes));
    return QImage(data, src.width(), src.height(), src.bytesPerLine(), src.format(), release,
                  new Buffer{data, bytes});
}

} // namespace platform
