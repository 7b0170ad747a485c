// The transparency editor's magnified view: pZoom shows pBlu two or three
// times enlarged over it in the viewport, scrolled by vWidth and vHigh. Edits
// made on the view reach pBlu only when the view is left or built again, by
// scaling the whole view back down in one step. Both ways are nearest
// neighbour: each pixel becomes a block, and each block's top-left pixel
// becomes the pixel again, so zooming in and out loses nothing.
#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "tools/blue/frm_blue.h"

#include <algorithm>

namespace {
constexpr double kBarThickness = 195;
} // namespace

void FrmBlue::designZoom()
{
    pZoom.Move(0, 0);
    pZoom.setVisible(false);
    // The layout places them beside and below the viewport and gives them its
    // height and width. Slim, so the lower one fits in the window's margin
    // below the viewport.
    vHigh.Move(0, 0, kBarThickness, 0);
    vWidth.Move(720, 0, 0, kBarThickness);
    for (platform::ScrollBar* bar : {&vWidth, &vHigh}) {
        bar->setVisible(false);
        bar->setMin(0);
        bar->setSmallChange(1);
        bar->setLargeChange(1);
    }
    mZoom1.setVisible(false);

    mZoom1.Click = [this] { mZoom1_Click(); };
    mZoom2.Click = [this] { mZoom2_Click(); };
    mZoom3.Click = [this] { mZoom3_Click(); };
    vWidth.Change = [this] { vWidth_Change(); };
    vWidth.Scroll = [this] { vWidth_Scroll(); };
    vHigh.Change = [this] { vHigh_Change(); };
    vHigh.Scroll = [this] { vHigh_Scroll(); };
}

void FrmBlue::zoomTo(std::uint8_t factor)
{
    platform::Trap([&] {
        mSelect.setEnabled(false);
        ApplyZoomEdits();
        mZoom1.setVisible(true);
        hidePanels();
        ZoomFactor = factor;
        ShowZoomView();
    });
}

void FrmBlue::mZoom2_Click() { zoomTo(2); }
void FrmBlue::mZoom3_Click() { zoomTo(3); }

void FrmBlue::scaleZoomIntoPicture()
{
    // A view not drawn on is still the picture magnified.
    if (pZoom.ImageIsPlain())
        return;
    pZoom.commit();
    const QSize picture(pBlu.pixelWidth(), pBlu.pixelHeight());
    platform::StretchNearest(pBlu, pZoom.Picture(), picture, picture * ZoomFactor);
}

void FrmBlue::ApplyZoomEdits()
{
    if (!pZoom.Visible())
        return;
    pBlu.setVisible(false);
    scaleZoomIntoPicture();
}

void FrmBlue::ShowZoomView()
{
    pBlu.commit();
    // The view is made anew over the whole of it: its last picture and
    // image go, so their buffer is free to take again, unfilled.
    pZoom.setPicture(QImage());
    pZoom.setHeight(ZoomFactor * pBlu.Height());
    pZoom.setWidth(ZoomFactor * pBlu.Width());
    pZoom.setVisible(true);
    // Described, not made: the first zoom of a large picture costs what is
    // on show, not a view many times the picture's size.
    pZoom.showMagnified(pBlu.Image(), ZoomFactor);
    vHigh.setVisible(true);
    vWidth.setVisible(true);
    setZoomScrollRanges();
}

void FrmBlue::setZoomScrollRanges()
{
    // The part of the view beyond the viewport, in whole twips; a view that
    // fits has nothing to scroll. The bars hold 32-bit values, so a large
    // picture at X 3 scrolls all the way.
    auto overflow = [](double view, double port) {
        return static_cast<int>(std::max(0.0, platform::roundHalfEven(view - port)));
    };
    // A value above the new maximum comes down to it and runs Change.
    vWidth.setMax(overflow(pZoom.Width(), fMax.Width()));
    vHigh.setMax(overflow(pZoom.Height(), fMax.Height()));
    pZoom.Move(-vWidth.Value(), -vHigh.Value());
}

void FrmBlue::mZoom1_Click()
{
    platform::Trap([&] {
        if (pZoom.Visible())
            scaleZoomIntoPicture();
        pZoom.setVisible(false);
        pBlu.setVisible(true);
        vHigh.setVisible(false);
        vWidth.setVisible(false);
        shErase.setVisible(false);
        hidePanels();
        Form_Resize();
        mSelect.setEnabled(true);
    });
}

void FrmBlue::LeaveZoom()
{
    if (!pZoom.Visible())
        return;
    // The new picture comes in whatever happens to the old view's edits.
    platform::Trap([&] { scaleZoomIntoPicture(); });
    pZoom.setVisible(false);
    pBlu.setVisible(true);
    vHigh.setVisible(false);
    vWidth.setVisible(false);
    shZraser.setVisible(false);
    mSelect.setEnabled(true);
}

void FrmBlue::ZoomResized()
{
    if (!pZoom.Visible())
        return;
    platform::Trap([&] {
        // The layout may have touched the view; it stays the picture's size
        // times the factor, and only the ranges follow the new viewport.
        const double w = ZoomFactor * pBlu.Width(), h = ZoomFactor * pBlu.Height();
        if (pZoom.Width() != w || pZoom.Height() != h)
            pZoom.Move(pZoom.Left(), pZoom.Top(), w, h);
        setZoomScrollRanges();
    });
}

void FrmBlue::vWidth_Change()
{
    platform::Trap([&] { pZoom.setLeft(-vWidth.Value()); });
}

void FrmBlue::vWidth_Scroll()
{
    platform::Trap([&] { pZoom.setLeft(-vWidth.Value()); });
}

void FrmBlue::vHigh_Change()
{
    platform::Trap([&] { pZoom.setTop(-vHigh.Value()); });
}

void FrmBlue::vHigh_Scroll()
{
    platform::Trap([&] { pZoom.setTop(-vHigh.Value()); });
}
