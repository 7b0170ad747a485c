#pragma once
// Names for the values of the style properties: DrawMode, DrawStyle and
// FillStyle of a picture box, BorderStyle of a shape or line, MousePointer,
// and the raster operations of PaintPicture. The properties stay plain ints,
// numbered as the pictures and panels use them; these only name the values.

namespace platform {

// DrawMode: the sixteen binary raster operations of the pen.
namespace DrawMode {
constexpr int Blackness = 1;
constexpr int NotMergePen = 2;
constexpr int MaskNotPen = 3;
constexpr int NotCopyPen = 4;
constexpr int MaskPenNot = 5;
constexpr int Invert = 6;
constexpr int XorPen = 7;
constexpr int NotMaskPen = 8;
constexpr int MaskPen = 9;
constexpr int NotXorPen = 10;
constexpr int Nop = 11;
constexpr int MergeNotPen = 12;
constexpr int CopyPen = 13;
constexpr int MergePenNot = 14;
constexpr int MergePen = 15;
constexpr int Whiteness = 16;
} // namespace DrawMode

// DrawStyle: the pen's pattern for one-pixel lines.
namespace PenStyle {
constexpr int Solid = 0;
constexpr int Dash = 1;
constexpr int Dot = 2;
constexpr int DashDot = 3;
constexpr int DashDotDot = 4;
constexpr int Invisible = 5;
constexpr int InsideSolid = 6;
} // namespace PenStyle

// FillStyle: solid, none, or one of the six hatches.
namespace FillStyle {
constexpr int Solid = 0;
constexpr int Transparent = 1;
constexpr int HorizontalLine = 2;
constexpr int VerticalLine = 3;
constexpr int UpwardDiagonal = 4;
constexpr int DownwardDiagonal = 5;
constexpr int Cross = 6;
constexpr int DiagonalCross = 7;
} // namespace FillStyle

// BorderStyle of a shape or a line; of a window, None is no frame at all.
namespace BorderStyle {
constexpr int Transparent = 0;
constexpr int None = 0;
constexpr int Solid = 1;
constexpr int Dash = 2;
constexpr int Dot = 3;
constexpr int DashDot = 4;
constexpr int DashDotDot = 5;
constexpr int InsideSolid = 6;
} // namespace BorderStyle

// MousePointer: the pointers a picture box shows; Custom shows its MouseIcon.
namespace MousePointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Crosshair = 2;
constexpr int IBeam = 3;
constexpr int Custom = 99;
} // namespace MousePointer

// Raster operations of PaintPicture (the three-operand codes).
namespace RasterOp {
constexpr int SrcCopy = 0x00CC0020;
constexpr int SrcAnd = 0x008800C6;
constexpr int SrcPaint = 0x00EE0086;
constexpr int SrcInvert = 0x00660046;
} // namespace RasterOp

} // namespace platform
