// The captions of the 56 brush shapes, as the status line shows them.
#include "app/frm_canvas.h"
#include "platform/errors.h"

namespace {
constexpr const char* kBrushShapeNames[56] = {
    "Horizontal", // 0 Horizontal
    "Vertical", // 1 Vertical
    "Backslash", // 2 Backslash
    "Fwdslash", // 3 Fwdslash
    "Circle", // 4 Circle
    "Box", // 5 Box
    "Long Box", // 6 LongBox
    "Tall Box", // 7 TallBox
    "Long Ellipse", // 8 LongEllipse
    "Tall Ellipse", // 9 TallEllipse
    "Plus", // 10 Plus
    "X", // 11 X
    "Star I", // 12 StarI
    "Star II", // 13 StarII
    "Star III", // 14 StarIII
    "Star IV", // 15 StarIV
    "StarV", // 16 StarV
    "Star VI", // 17 StarVI
    "Star VII", // 18 StarVII
    "Diamond", // 19 Diamond
    "Diamond II", // 20 DiamondII
    "DiamondIII", // 21 DiamondIII
    "Butterfly", // 22 Butterfly
    "ButterflyII", // 23 ButterflyII
    "Spear Up", // 24 SpearUp
    "Spear Down", // 25 SpearDown
    "Arrowhead", // 26 Arrowhead
    "Stick man", // 27 StickMan
    "Smiley guy", // 28 SmileyGuy
    "House", // 29 House
    "TV", // 30 TV
    "Point", // 31 Point
    "Tree", // 32 Tree
    "Cone", // 33 Cone
    "Stop Sign", // 34 StopSign
    "Yeild Sign", // 35 YieldSign
    "Bio", // 36 Bio
    "CapMan I", // 37 CapManI
    "CapMan II", // 38 CapManII
    "CapMan III", // 39 CapManIII
    "CapMan IV", // 40 CapManIV
    "CapMan V", // 41 CapManV
    "CapMan VI", // 42 CapManVI
    "CapMan VII", // 43 CapManVII
    "Slice", // 44 Slice
    "Slice2", // 45 Slice2
    "1/4", // 46 Quarter
    "1/2", // 47 Half
    "3/4", // 48 ThreeQuarters
    "Saucer I", // 49 SaucerI
    "Saucer II", // 50 SaucerII
    "Saucer III", // 51 SaucerIII
    "Saucer IV", // 52 SaucerIV
    "Saucer V", // 53 SaucerV
    "Saucer VI", // 54 SaucerVI
    "Scope", // 55 Scope
};
} // namespace

void FrmCanvas::ShowBrushShapeName()
{
    platform::Trap([&] {
        if (BrushShape <= 55)
            lStats.setCaption(QString::fromLatin1(kBrushShapeNames[BrushShape]));
    });
}
