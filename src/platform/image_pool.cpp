#include "platform/image_pool.h"

#include <cstdlib>
#include <cstring>
#include <deque>

namespace platform {

namespace {
struct Buffer {
    uchar* data;
    qsizetype bytes;
};

// Released buffers, newest last. A few are enough: each press releases one
// (the oldest undo level) and takes one.
constexpr size_t kKeep = 4;

std::deque<Buffer>& freeBuffers()
{
    static auto* list = new std::deque<Buffer>; // outlives every picture
    return *list;
}

void release(void* info)
{
    auto* b = static_cast<Buffer*>(info);
    auto& list = freeBuffers();
    list.push_back(*b);
    delete b;
    while (list.size() > kKeep) {
        std::free(list.front().data);
        list.pop_front();
    }
}

uchar* acquire(qsizetype bytes)
{
    auto& list = freeBuffers();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->bytes == bytes) {
            uchar* data = it->data;
            list.erase(std::next(it).base());
            return data;
        }
    }
    return static_cast<uchar*>(std::malloc(static_cast<size_t>(bytes)));
}
} // namespace

QImage recycledImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    qsizetype bytes;
    if (__builtin_mul_overflow(bytesPerLine, qsizetype(height), &bytes))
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
