#pragma once
// The check that a label shows its text in whole lines inside its window:
// its height is whole lines of its font, its bottom is inside the client
// area, and what it shows is the top of its text with no line cut.
#include "platform/form.h"
#include "platform/label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

inline void expectWholeLinesInside(platform::Form& form, platform::Label& label, const std::string& where)
{
    SCOPED_TRACE(where);
    QWidget* w = label.widget();
    ASSERT_NE(w, nullptr);
    const int pitch = static_cast<int>(std::ceil(QFontMetricsF(w->font()).lineSpacing()));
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
