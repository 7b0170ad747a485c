#include "app/frm_lo.h"

#include "app/frm_canvas.h"

#include <algorithm>
#include <cmath>

FrmLO& frmLO() { return platform::formSlot<FrmLO>().get(); }
platform::FormSlot<FrmLO>& frmLOSlot() { return platform::formSlot<FrmLO>(); }

FrmLO::FrmLO() : Form(QStringLiteral("frmLO"), false)
{
    setCaption(QStringLiteral("Layout"));
    pLO.setBackColor(platform::kBlack);
    pLO.Move(120, 120, 3000, 2250);
    iLO.setStretch(true);
    shLO.setBorderColor(platform::kBlack);
    Resize = [this] { Form_Resize(); };
    // Closing the window unloads it; the next "Layout" loads it again.
    Unload = [] { frmLOSlot().unload(); };
    iLO.Click = [this] { iLO_Click(); };
}

void FrmLO::Form_Load() { Form_Resize(); }

void FrmLO::Form_Resize()
{
    // A third of a large canvas can make a window larger than the screen:
    // the picture is then the largest that fits, in its proportions.
    const QSizeF most = LargestSize();
    const double roomW = std::max(15.0, most.width() - 420), roomH = std::max(15.0, most.height() - 640);
    if (pLO.Width() > roomW || pLO.Height() > roomH) {
        const double scale = std::min(roomW / pLO.Width(), roomH / pLO.Height());
        // Whole pixels, so the window's size is what was worked out here.
        pLO.setWidth(std::max(1.0, std::floor(pLO.Width() * scale / 15)) * 15);
        pLO.setHeight(std::max(1.0, std::floor(pLO.Height() * scale / 15)) * 15);
    }
    // The window always follows the picture: a size the user drags is put
    // back. A very narrow picture still leaves room for the caption bar's
    // close box.
    pLO.Move(120, 120);
    setWidth(std::max(pLO.Width() + 420, LeastWidth()));
    setHeight(pLO.Height() + 640);
    iLO.Move(0, 0, pLO.Width(), pLO.Height());
    // A picture narrower than the shadow's offset has no shadow, rather
    // than a shape of negative size that ended the layout.
    shLO.Move(240, 240, std::max(0.0, pLO.Width() - 120), std::max(0.0, pLO.Height() - 120));
    iLO.setPicture(frmCanvas().PicPaint.Image());
}

void FrmLO::iLO_Click()
{
    Refresh();
    iLO.setPicture(frmCanvas().PicPaint.Image());
}
