#pragma once
// Pixel buffers for pictures that are about to be drawn on. A picture shared
// with the undo levels is copied once before its first drawing; taking that
// copy's memory from buffers released earlier keeps a press on a large
// canvas at the cost of one memory copy, instead of also paying for fresh
// pages from the system every time.
#include <QImage>

namespace platform {

// A private copy of src (Format_RGB32), in a recycled buffer when one fits.
QImage recycledCopy(const QImage& src);
// A new Format_RGB32 picture (contents undefined), in a recycled buffer when
// one fits; null when the memory cannot be had.
// `made`: a new large buffer's pages are made at once (it is about to be
// written whole); otherwise they come as first written (tile by tile).
QImage recycledImage(int width, int height, bool made = true);
// The bytes of the released buffers kept for reuse, and the most kept: one
// picture of the largest size the program takes in.
qsizetype keptBufferBytes();
qsizetype keptBufferLimit();

} // namespace platform
