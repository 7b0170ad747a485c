#include "render/circle_gradient.h"

#include "app/frm_canvas.h"
#include "platform/errors.h"
#include "platform/picturebox.h"
#include "platform/units.h"

#include <cmath>

namespace ModGarvoth {

std::int32_t HexColorComponent(const QString& text, std::int32_t which)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        platform::raise(platform::err::TypeMismatch);
    // A negative colour is written as its 32-bit pattern, as hex digits are.
    const auto bits = static_cast<std::uint32_t>(platform::CLng(number));
    const QString digits = (QStringLiteral("000000") + QString::number(bits, 16).toUpper()).right(6);
    QString pair;
    switch (which) {
    case 1: pair = digits.mid(4, 2); break;
    case 2: pair = digits.mid(0, 2); break;
    case 3: pair = digits.mid(2, 2); break;
    default: return 0;
    }
    return pair.toInt(nullptr, 16);
}

void DrawCircleGradient(platform::PictureBox& picture, platform::Colour c1, platform::Colour c2)
{
    using platform::Trap;
    // Each step on its own: a step that fails is skipped and the next one runs.
    std::int32_t r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    const QString t1 = QString::number(c1), t2 = QString::number(c2);
    Trap([&] { r1 = HexColorComponent(t1, 1); });
    Trap([&] { g1 = HexColorComponent(t1, 3); });
    Trap([&] { b1 = HexColorComponent(t1, 2); });
    Trap([&] { r2 = HexColorComponent(t2, 1); });
    Trap([&] { g2 = HexColorComponent(t2, 3); });
    Trap([&] { b2 = HexColorComponent(t2, 2); });
    Trap([&] { picture.Cls(); });
    // The wide pen lies inside each circle, so ring i reaches out to radius i + 2
    // and no further.
    Trap([&] { picture.setDrawStyle(platform::PenStyle::InsideSolid); });
    Trap([&] { picture.setScaleMode(platform::PictureBox::Pixels); });
    Trap([&] { picture.setDrawMode(platform::DrawMode::CopyPen); });
    Trap([&] { picture.setDrawWidth(3); });
    Trap([&] { picture.setScaleHeight(512); });
    Trap([&] { picture.setScaleWidth(512); });
    const auto step = [](int from, int to, int i) {
        return from + static_cast<int>(platform::roundHalfEven(i * (to - from) / 255.0));
    };
    for (int i = 0; i <= 255; ++i) {
        Trap([&] {
            const platform::Colour colour = platform::RGB(step(r1, r2, i), step(g1, g2, i), step(b1, b2, i));
            const int cx = platform::CLng(picture.ScaleWidth()) / 2;
            const int cy = platform::CLng(picture.ScaleHeight()) / 2;
            picture.Circle(cx, cy, i + 2, colour, {}, {}, frmCanvas().vVal3.Value() / 6.0);
        });
    }
}

} // namespace ModGarvoth
