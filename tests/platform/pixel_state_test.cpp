// States of one picture drawn on in place: every state keeps exactly what it
// was, whichever state is drawn on, and drawing keeps only the tiles it
// changes.
#include "platform/pixel_state.h"

#include <gtest/gtest.h>
#include <random>

using platform::PixelState;
using platform::PixelStateRef;

namespace {
constexpr int kTile = PixelState::kTile;

QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF);
    return img;
}

void fill(QImage& img, const QRect& r, QRgb c)
{
    const QRect in = r & img.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + in.left(), in.width(), c);
}

// Draws through a state as a box does: says what changes, then changes it.
void draw(PixelStateRef& s, const QRect& r, QRgb c) { fill(PixelState::write(s, r), r, c); }
} // namespace

TEST(PixelState, DrawingKeepsOnlyTheTilesItChangesForTheStateKeptElsewhere)
{
    PixelStateRef canvas = PixelState::adopt(picture(4000, 3000));
    const PixelStateRef undo = canvas; // an undo level keeps the state
    const qint64 before = PixelState::keptTileBytes();
    const qint64 tile = qint64(kTile) * kTile * 4;

    draw(canvas, QRect(10, 10, 5, 5), 0xFF0000FF); // inside one tile
    EXPECT_EQ(PixelState::keptTileBytes() - before, tile);
    draw(canvas, QRect(20, 20, 5, 5), 0xFF00FF00); // the same tile again
    EXPECT_EQ(PixelState::keptTileBytes() - before, tile) << "a tile is kept once";
    draw(canvas, QRect(kTile - 2, kTile - 2, 4, 4), 0xFFFF0000); // across four tiles, one kept already
    EXPECT_EQ(PixelState::keptTileBytes() - before, 4 * tile);
    EXPECT_LT(4 * tile, qint64(4000) * 3000 * 4 / 100) << "far from a copy of the canvas";

    const QImage original = picture(4000, 3000);
    EXPECT_EQ(undo->pixel(12, 12), original.pixel(12, 12));
    EXPECT_EQ(undo->pixel(kTile, kTile), original.pixel(kTile, kTile));
    EXPECT_EQ(canvas->pixel(12, 12), 0xFF0000FFu);
    EXPECT_EQ(canvas->pixel(kTile, kTile), 0xFFFF0000u);
    EXPECT_TRUE(undo->image() == original);

    // Nothing keeps the state drawn on any more: nothing more is kept.
    PixelStateRef alone = PixelState::adopt(picture(300, 200));
    const qint64 before2 = PixelState::keptTileBytes();
    draw(alone, QRect(0, 0, 300, 200), 0xFF123456);
    EXPECT_EQ(PixelState::keptTileBytes(), before2);
}

// A random run of drawings through random states, some kept and some let
// go, on a picture whose edge tiles are partial: every state kept reads
// back as what it was when it was kept, whole, pixel by pixel and in parts.
TEST(PixelState, EveryStateKeptIsExactlyWhatItWas)
{
    std::mt19937 rng(7);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const int w = 3 * kTile + 17, h = 2 * kTile + 5;
    struct Kept {
        PixelStateRef state;
        QImage expected;
    };
    std::vector<Kept> kept{{PixelState::adopt(picture(w, h)), picture(w, h)}};
    for (int step = 0; step < 400; ++step) {
        Kept& from = kept[size_t(pick(int(kept.size())))];
        // Draw through a copy of the reference, as a box given the picture
        // draws on its image; the one drawn on is kept now and then.
        Kept drawn{from.state, from.expected.copy()};
        const QRect r(pick(w + 20) - 10, pick(h + 20) - 10, pick(2 * kTile) + 1, pick(kTile) + 1);
        const QRgb c = 0xFF000000u | rng();
        draw(drawn.state, r, c);
        fill(drawn.expected, r, c);
        if (pick(3) == 0)
            kept.push_back(drawn);
        if (kept.size() > 6)
            kept.erase(kept.begin() + pick(int(kept.size())));
        for (const Kept& k : kept) {
            ASSERT_EQ(k.state->pixel(w - 1, h - 1), k.expected.pixel(w - 1, h - 1)) << step;
            const QRect part(pick(w), pick(h), pick(kTile) + 1, pick(kTile) + 1);
            ASSERT_TRUE(k.state->copy(part) == k.expected.copy(part)) << step;
        }
        if (step % 50 == 0) {
            for (const Kept& k : kept)
                ASSERT_TRUE(k.state->image() == k.expected) << step;
        }
    }
    // Shown, each state is turned to the root and is still itself.
    for (const Kept& k : kept)
        EXPECT_TRUE(PixelState::shown(k.state) == k.expected);
}
