#pragma once
// The checks on a label that shows its text in whole lines inside its
// window: how many lines it shows and how many its text takes; its height is
// whole lines of its font, its bottom is inside the client area, and what it
// shows is the top of its text with no line cut.
#include "platform/form.h"
#include "platform/label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

inline int lineHeightOf(const QWidget* w) { return static_cast<int>(std::ceil(QFontMetricsF(w->font()).lineSpacing())); }

// The lines a picture of a label shows: down to its last row that differs
// from `blank`, in whole lines of `pitch`.
inline int linesDrawn(const QImage& shown, QRgb blank, int pitch)
{
    const QImage rows = shown.convertToFormat(QImage::Format_RGB32);
    int last = -1;
    for (int y = 0; y < rows.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
        for (int x = 0; x < rows.width(); ++x)
            if ((row[x] | 0xFF000000u) != (blank | 0xFF000000u)) {
                last = y;
                break;
            }
    }
    return last < 0 ? 0 : last / pitch + 1;
}

// How many lines a label shows as it is, and how many its whole text takes
// (what it draws with room for all of it).
struct LabelLines {
    int shown;
    int text;
};
inline LabelLines labelLines(platform::Label& label)
{
    QWidget* w = label.widget();
    const int pitch = lineHeightOf(w);
    const QImage shown = w->grab().toImage();
    const double kept = label.Height();
    label.setHeight(kept + 60 * pitch * 15);
    const QImage all = w->grab().toImage();
    label.setHeight(kept);
    const QRgb blank = all.pixel(0, all.height() - 1);
    return {linesDrawn(shown, blank, pitch), linesDrawn(all, blank, pitch)};
}

inline void expectWholeLinesInside(platform::Form& form, platform::Label& label, const std::string& where)
{
    SCOPED_TRACE(where);
    QWidget* w = label.widget();
    ASSERT_NE(w, nullptr);
    const int pitch = lineHeightOf(w);
    const int top = w->mapTo(form.clientWidget(), QPoint()).y();
    // A label with no room for a line shows nothing, wherever it lies.
    if (w->height() > 0) {
        EXPECT_LE(top + w->height(), form.clientWidget()->height()) << "the label's bottom lies past the client area";
    }
    EXPECT_EQ(w->height() % pitch, 0) << "height " << w->height() << " is not whole lines of " << pitch;

    // What it shows against the same text with room for all of it.
    const QImage shown = w->grab().toImage();
    const double kept = label.Height();
    label.setHeight(kept + 60 * pitch * 15);
    const QImage all = w->grab().toImage();
    label.setHeight(kept);
    const int h = shown.height();
    ASSERT_GE(all.height(), h);
    EXPECT_EQ(shown, all.copy(0, 0, all.width(), h)) << "the shown lines are not the text's first lines";
    const QRgb blank = all.pixel(0, all.height() - 1);
    bool cut = false;
    for (int x = 0; x < all.width() && h > 0 && h < all.height(); ++x)
        cut = cut || (all.pixel(x, h - 1) != blank && all.pixel(x, h) != blank);
    EXPECT_FALSE(cut) << "a line runs across the label's bottom edge";
}
