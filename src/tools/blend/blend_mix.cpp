#include "tools/blend/blend_mix.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define BLEND_MIX_AVX2 1
#endif

namespace tools {

namespace {

// The sum of one channel fits 16 bits (at most 25500). Its hundredth is
// (v * 5243) >> 19 exactly over that range, and the rest then decides the
// rounding: above 50 up, 50 to the even neighbour.
inline uchar mixOne(unsigned a, unsigned b, unsigned q, unsigned p)
{
    const unsigned v = a * q + b * p;
    const unsigned whole = (v * 5243u) >> 19;
    const unsigned rest = v - whole * 100u;
    return static_cast<uchar>(whole + (rest > 50u) + ((rest == 50u) & whole));
}

#if defined(__SSE2__)
// Eight channels in 16-bit lanes. The hundredth as the high half of
// v * 41944, shifted by 6: exact for v up to 25500.
inline __m128i mixLanes(__m128i a, __m128i b, __m128i q, __m128i p)
{
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(a, q), _mm_mullo_epi16(b, p));
    const __m128i whole = _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<short>(41944))), 6);
    const __m128i rest = _mm_sub_epi16(v, _mm_mullo_epi16(whole, _mm_set1_epi16(100)));
    const __m128i fifty = _mm_set1_epi16(50);
    const __m128i up = _mm_cmpgt_epi16(rest, fifty); // all ones where above half
    const __m128i half = _mm_and_si128(_mm_cmpeq_epi16(rest, fifty), _mm_and_si128(whole, _mm_set1_epi16(1)));
    return _mm_add_epi16(_mm_sub_epi16(whole, up), half);
}
#endif

#if defined(BLEND_MIX_AVX2)
// The same on sixteen channels at a time where the processor has AVX2; the
// unpacking and packing both work within 128-bit halves, so the order holds.
__attribute__((target("avx2"))) inline __m256i mixLanesWide(__m256i a, __m256i b, __m256i q, __m256i p)
{
    const __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(a, q), _mm256_mullo_epi16(b, p));
    const __m256i whole =
        _mm256_srli_epi16(_mm256_mulhi_epu16(v, _mm256_set1_epi16(static_cast<short>(41944))), 6);
    const __m256i rest = _mm256_sub_epi16(v, _mm256_mullo_epi16(whole, _mm256_set1_epi16(100)));
    const __m256i fifty = _mm256_set1_epi16(50);
    const __m256i up = _mm256_cmpgt_epi16(rest, fifty);
    const __m256i half =
        _mm256_and_si256(_mm256_cmpeq_epi16(rest, fifty), _mm256_and_si256(whole, _mm256_set1_epi16(1)));
    return _mm256_add_epi16(_mm256_sub_epi16(whole, up), half);
}

__attribute__((target("avx2"))) int mixRowWide(const uchar* one, const uchar* two, uchar* out, int bytes,
                                                 unsigned q, unsigned p)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i vq = _mm256_set1_epi16(static_cast<short>(q)), vp = _mm256_set1_epi16(static_cast<short>(p));
    int i = 0;
    for (; i + 32 <= bytes; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(one + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(two + i));
        const __m256i lo = mixLanesWide(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), vq, vp);
        const __m256i hi = mixLanesWide(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), vq, vp);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void mixRow(const uchar* one, const uchar* two, uchar* out, int bytes, int p)
{
    const unsigned q = static_cast<unsigned>(100 - p), pp = static_cast<unsigned>(p);
    int i = 0;
#if defined(BLEND_MIX_AVX2)
    if (hasAvx2())
        i = mixRowWide(one, two, out, bytes, q, pp);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i vq = _mm_set1_epi16(static_cast<short>(q)), vp = _mm_set1_epi16(static_cast<short>(pp));
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(one + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(two + i));
        const __m128i lo = mixLanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), vq, vp);
        const __m128i hi = mixLanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), vq, vp);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < bytes; ++i)
        out[i] = mixOne(one[i], two[i], q, pp);
}

QImage blendPictures(const QImage& one, const QImage& two, int p)
{
    const QImage a = one.format() == QImage::Format_RGB32 ? one : one.convertToFormat(QImage::Format_RGB32);
    if (a.isNull())
        return {};
    QImage result(a.size(), QImage::Format_RGB32);
    const QImage b = two.format() == QImage::Format_RGB32 ? two : two.convertToFormat(QImage::Format_RGB32);
    const int w = b.isNull() ? 0 : std::min(a.width(), b.width());
    const int h = b.isNull() ? 0 : std::min(a.height(), b.height());
    const std::size_t rowBytes = static_cast<std::size_t>(a.width()) * 4, mixed = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* from = a.constScanLine(y);
        uchar* to = result.scanLine(y);
        // Both pictures hold opaque pixels, so the alpha bytes mix to 0xFF
        // too. Where image two does not reach, image one stays.
        if (y < h) {
            mixRow(from, b.constScanLine(y), to, w * 4, p);
            std::memcpy(to + mixed, from + mixed, rowBytes - mixed);
        } else {
            std::memcpy(to, from, rowBytes);
        }
    }
    return result;
}

} // namespace tools
