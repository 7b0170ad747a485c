#include "render/gradient_text.h"

#include "app/frm_canvas.h"
#include "platform/errors.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace ModGarvoth {

void DrawGradientText(FrmCanvas& form, platform::PictureBox& surface, std::int16_t depth, float& r1, float& g1,
                      float& b1, float& r2, float& g2, float& b2, float& dx, float& dy, const QString& text)
{
    using platform::Trap;
    // Each step on its own: a step that fails is skipped and the next one runs.
    Trap([&] { surface.Cls(); });
    Trap([&] {
        dx = dx / 10;
        dy = dy / 10;
    });
    Trap([&] {
        const QString measured = form.Text1.Text();
        TextOriginX = platform::CInt(form.vWid.Value() - surface.TextWidth(measured) / 2);
        TextOriginY = platform::CInt(form.vHgt.Value() - surface.TextHeight(measured) / 2);
    });
    Trap([&] {
        // Centred as if the stack were n shifts long.
        TextOriginX = platform::CInt(TextOriginX - depth * dx / 2);
        TextOriginY = platform::CInt(TextOriginY - depth * dy / 2);
    });
    float sr = 0, sg = 0, sb = 0;
    Trap([&] {
        if (depth == 0)
            platform::raise(platform::err::DivisionByZero);
        sr = (r2 - r1) / depth;
        sg = (g2 - g1) / depth;
        sb = (b2 - b1) / depth;
    });
    for (int k = 0; k <= depth - 1; ++k) {
        Trap([&] {
            surface.setCurrentX(static_cast<float>(k * dx + TextOriginX));
            surface.setCurrentY(static_cast<float>(k * dy + TextOriginY));
            // Running values, accumulated layer by layer; below 0 they restart from 0.
            r1 = std::max(0.0f, r1 + sr);
            g1 = std::max(0.0f, g1 + sg);
            b1 = std::max(0.0f, b1 + sb);
            surface.setForeColor(platform::RGB(static_cast<int>(std::floor(r1)), static_cast<int>(std::floor(g1)),
                                               static_cast<int>(std::floor(b1))));
            surface.Print(text);
        });
    }
    Trap([&] { surface.Refresh(); });
}

} // namespace ModGarvoth
