#pragma once
// The classic kit's names for the values of the style properties: DrawMode,
// DrawStyle and FillStyle of a picture box, BorderStyle of a shape or line,
// MousePointer, and the raster operations of PaintPicture. The properties
// stay plain ints, as in the classic kit; these only name their values.

namespace platform {

// DrawMode: the sixteen binary raster operations of the pen.
constexpr int vbBlackness = 1;
constexpr int vbNotMergePen = 2;
constexpr int vbMaskNotPen = 3;
constexpr int vbNotCopyPen = 4;
constexpr int vbMaskPenNot = 5;
constexpr int vbInvert = 6;
constexpr int vbXorPen = 7;
constexpr int vbNotMaskPen = 8;
constexpr int vbMaskPen = 9;
constexpr int vbNotXorPen = 10;
constexpr int vbNop = 11;
constexpr int vbMergeNotPen = 12;
constexpr int vbCopyPen = 13;
constexpr int vbMergePenNot = 14;
constexpr int vbMergePen = 15;
constexpr int vbWhiteness = 16;

// DrawStyle: the pen's pattern for one-pixel lines.
constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
constexpr int vbDashDot = 3;
constexpr int vbDashDotDot = 4;
constexpr int vbInvisible = 5;
constexpr int vbInsideSolid = 6;

// FillStyle: solid, none, or one of the six hatches.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
constexpr int vbHorizontalLine = 2;
constexpr int vbVerticalLine = 3;
constexpr int vbUpwardDiagonal = 4;
constexpr int vbDownwardDiagonal = 5;
constexpr int vbCross = 6;
constexpr int vbDiagonalCross = 7;

// BorderStyle of a shape or a line.
constexpr int vbTransparent = 0;
constexpr int vbBSSolid = 1;
constexpr int vbBSDash = 2;
constexpr int vbBSDot = 3;
constexpr int vbBSDashDot = 4;
constexpr int vbBSDashDotDot = 5;
constexpr int vbBSInsideSolid = 6;

// MousePointer: the pointers a picture box shows; vbCustom shows its MouseIcon.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbCustom = 99;

// Raster operations of PaintPicture (the three-operand codes).
constexpr int vbSrcCopy = 0x00CC0020;
constexpr int vbSrcAnd = 0x008800C6;
constexpr int vbSrcPaint = 0x00EE0086;
constexpr int vbSrcInvert = 0x00660046;

} // namespace platform
