#pragma once
// Pixel-level helpers over picture images: read and write one pixel, fill
// the area of one colour, and copy a picture leaving out a key colour. All
// coordinates are device pixels.
#include "platform/colour.h"

#include <QImage>
#include <QRect>

namespace platform {

class PictureBox;

// The colour of a pixel, -1 outside the image.
Colour GetPixel(const QImage& img, int x, int y);
// Sets a pixel; outside the image nothing happens. Returns whether it was inside.
bool SetPixel(QImage& img, int x, int y, Colour c);

// Fills the 4-connected area of the colour under (x, y) with fill.
// Returns the rectangle that changed (empty when nothing did).
QRect FloodFillSurface(QImage& img, int x, int y, Colour fill);

// Copies src (or only its top-left part of the given size) onto dst with its
// top-left at (dx, dy), leaving out every pixel of the key colour; clipped at
// every edge, negative positions allowed. Returns the rectangle of dst that
// was written.
QRect TransparentCopy(QImage& dst, int dx, int dy, const QImage& src, Colour key, QSize part = {});

// Copies src (or only its top-left part of the given size) onto dst's
// top-left, stretched to size by nearest neighbour: target pixel (x, y)
// takes source pixel (x * part width / size width, y * part height / size
// height), rounded down. A whole-number enlargement makes each pixel a block,
// and the reduction back takes each block's top-left pixel, so a picture
// enlarged and reduced again comes back exact. Clipped to dst. Returns the
// rectangle of dst that was written.
QRect StretchNearest(QImage& dst, const QImage& src, QSize size, QSize part = {});

// Copies the whole of src onto dst, stretched smoothly (each axis on its own,
// the aspect not kept) over the target rectangle in dst's pixels; clipped to
// dst. For pictures taken in at another size, where smooth edges look best.
// Returns the rectangle of dst that was written.
QRect StretchSmooth(QImage& dst, const QImage& src, const QRect& target);

// The same on picture boxes, repainting what changed.
Colour GetPixel(const PictureBox& box, int x, int y);
void SetPixel(PictureBox& box, int x, int y, Colour c);
void FloodFillSurface(PictureBox& box, int x, int y, Colour fill);
void TransparentCopy(PictureBox& dst, int dx, int dy, const QImage& src, Colour key, QSize part = {});
void StretchNearest(PictureBox& dst, const QImage& src, QSize size, QSize part = {});
void StretchSmooth(PictureBox& dst, const QImage& src, const QRect& target);

} // namespace platform
