#pragma once
// The blender's mix of two pictures: each channel (c1 * (100 - p) + c2 * p)
// / 100, exactly, rounded to the nearest whole number with halves to even.
#include <QImage>

namespace tools {

// Mixes `bytes` channel bytes of two rows into `out`.
void mixRow(const uchar* one, const uchar* two, uchar* out, int bytes, int p);

// Image one mixed with image two at p percent of image two, over image one's
// size: where image two does not reach, image one's pixels stay.
QImage blendPictures(const QImage& one, const QImage& two, int p);

} // namespace tools
