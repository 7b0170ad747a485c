#pragma once
// The main window drawing in one paint mode: the pointer driven over the
// canvas in pixels or in twips, and the canvas read back.
#include "support/canvas_fixture.h"

#include <QImage>
#include <QRect>

#include <map>
#include <set>
#include <utility>

class PaintModeTest : public CanvasTest {
protected:
    // The start canvas is black; the Standard colour mode draws in the fore
    // colour, white at start.
    static constexpr platform::Colour kBlack = 0x000000, kWhite = 0xFFFFFF;

    using Point = std::pair<int, int>;
    using PixelSet = std::set<Point>;
    using PixelMap = std::map<Point, platform::Colour>;

    FrmCanvas& c = f();

    // The mode of the menu item, drawing in the fore colour with a pen one
    // pixel wide. The mode comes first: picking it resets the panel.
    void choose(platform::MenuItem& item)
    {
        item.choose();
        c.vColmode.setValue(ModGarvoth::Standard);
        c.vPencil.setValue(1);
    }

    // The pointer over the canvas at a pixel. `button` is the one pressed or
    // released; for a move, `buttons` are those held.
    void press(int x, int y, int button = 1, int shift = 0) { pressTw(tw(x), tw(y), button, shift); }
    void move(int x, int y, int buttons = 1, int shift = 0) { moveTw(tw(x), tw(y), buttons, shift); }
    void release(int x, int y, int button = 1, int shift = 0) { releaseTw(tw(x), tw(y), button, shift); }
    // A left press, one move and the release there.
    void drag(int x1, int y1, int x2, int y2)
    {
        press(x1, y1);
        move(x2, y2);
        release(x2, y2);
    }

    // The same with the point as the event carries it: twips, or whatever
    // scale the canvas has at that moment.
    void pressTw(float x, float y, int button = 1, int shift = 0) { c.PicPaint_MouseDown(button, shift, x, y); }
    void moveTw(float x, float y, int buttons = 1, int shift = 0) { c.PicPaint_MouseMove(buttons, shift, x, y); }
    void releaseTw(float x, float y, int button = 1, int shift = 0) { c.PicPaint_MouseUp(button, shift, x, y); }

    // The canvas committed as one colour all over.
    void fillCanvas(platform::Colour colour)
    {
        QImage img(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight(), QImage::Format_RGB32);
        img.fill(platform::toPixel(colour));
        c.PicPaint.setPicture(img);
    }

    // A canvas pixel's colour; -1 outside the canvas.
    platform::Colour at(int x, int y) const { return px(c.PicPaint, x, y); }

    // The pixels of one colour inside the area (the whole canvas when none
    // is given).
    PixelSet pixelsOf(platform::Colour colour, QRect area = {}) const
    {
        PixelSet s;
        scan(area, [&](int x, int y, platform::Colour p) {
            if (p == colour)
                s.insert({x, y});
        });
        return s;
    }
    // Every pixel inside the area that is not the background, with its colour.
    PixelMap paintedPixels(QRect area = {}, platform::Colour background = kBlack) const
    {
        PixelMap m;
        scan(area, [&](int x, int y, platform::Colour p) {
            if (p != background)
                m[{x, y}] = p;
        });
        return m;
    }
    // How many canvas pixels have the colour.
    int countOf(platform::Colour colour) const { return ScratchBox::count(c.PicPaint, colour); }

private:
    // Each pixel of the area that lies on the canvas, row by row.
    template <class Visit>
    void scan(QRect area, Visit visit) const
    {
        const QImage img = ScratchBox::rgb(c.PicPaint);
        area = area.isNull() ? img.rect() : area & img.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                visit(x, y, platform::fromPixel(row[x]));
        }
    }
};
