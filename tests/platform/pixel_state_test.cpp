// States of one picture drawn on in place: every state keeps exactly what it
// was, whichever state is drawn on, and drawing keeps only the tiles it
// changes.
#include "platform/pixel_state.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

#include <pthread.h>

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

// What a blank state stands for, made whole.
QImage described(QSize size, const PixelState::Blank& b)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(b.fill);
    for (int y = 0; y < std::min(b.shown.height(), size.height()); ++y)
        for (int x = 0; x < std::min(b.shown.width(), size.width()); ++x)
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = b.base.pixel(x, y);
    return img;
}

// Pixels not written yet, holding what a recycled buffer may hold.
QImage unwritten(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFABCDEFu);
    return img;
}

// A state as a box shows it: its pixels, and the unwritten tiles from what
// they stand for.
QImage onScreen(const PixelStateRef& s)
{
    QRegion blank;
    QImage out = PixelState::shown(s, QRect(QPoint(0, 0), s->size()), blank).copy();
    if (!blank.isEmpty()) {
        const QImage whole = described(s->size(), *s->blank());
        for (const QRect& r : blank)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(whole.constScanLine(y)) + r.left(), r.width(),
                            reinterpret_cast<QRgb*>(out.scanLine(y)) + r.left());
    }
    return out;
}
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

// A blank state (a fill with a picture at its top-left that straddles
// tiles) writes a tile from its description the first time the tile is drawn
// on or read in part, and reads as the description everywhere else; shown,
// it leaves out exactly the tiles not written. Reading it whole writes the
// rest.
TEST(PixelState, ABlankStateWritesOnlyTheTilesDrawnOnOrRead)
{
    const int w = 3 * kTile + 17, h = 2 * kTile + 5; // partial edge tiles
    const PixelState::Blank blank{0xFF102030u, picture(kTile + 10, 20), QSize(kTile + 10, 20)};
    const QImage expected = described(QSize(w, h), blank);
    const qint64 tile = qint64(kTile) * kTile * 4;
    const qint64 written0 = PixelState::writtenBlankBytes(), kept0 = PixelState::keptTileBytes();
    auto written = [&] { return PixelState::writtenBlankBytes() - written0; };

    PixelStateRef canvas = PixelState::adoptBlank(unwritten(w, h), blank);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(canvas->pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(onScreen(canvas) == expected);
    EXPECT_EQ(written(), 0) << "reading single pixels and showing write nothing";

    const PixelStateRef undo = canvas; // an undo level keeps the blank state
    draw(canvas, QRect(kTile + 3, 10, 4, 4), 0xFF0000FFu); // in tile 1, on the picture's edge
    EXPECT_EQ(written(), tile);
    EXPECT_EQ(PixelState::keptTileBytes() - kept0, tile) << "the level keeps the tile as it was described";
    QImage drawn = expected.copy();
    fill(drawn, QRect(kTile + 3, 10, 4, 4), 0xFF0000FFu);
    QRegion shownBlank;
    PixelState::shown(canvas, QRect(0, 0, w, h), shownBlank);
    EXPECT_EQ(shownBlank, QRegion(0, 0, w, h) - QRegion(kTile, 0, kTile, kTile));
    EXPECT_TRUE(onScreen(canvas) == drawn);

    const QRect part(3 * kTile, 2 * kTile, 17, 5); // the bottom-right corner tile
    EXPECT_TRUE(canvas->copy(part) == drawn.copy(part));
    EXPECT_EQ(written(), tile + 17 * 5 * 4);
    EXPECT_TRUE(undo->copy(QRect(kTile, 0, kTile, 30)) == expected.copy(QRect(kTile, 0, kTile, 30)));

    EXPECT_TRUE(undo->image() == expected);
    EXPECT_TRUE(canvas->image() == drawn);
    EXPECT_EQ(written(), qint64(w) * h * 4) << "read whole, every tile is written once";
    EXPECT_EQ(canvas->blank(), nullptr);
}

// A random run of drawings through random states, some kept and some let
// go, on a picture whose edge tiles are partial: every state kept reads
// back as what it was when it was kept, whole, pixel by pixel, in parts and
// on screen. The picture is held whole, or starts blank with tiles written
// as they are drawn on or read; there, parts and the whole are read seldom
// enough that tiles stay unwritten through most of the run.
TEST(PixelState, EveryStateKeptIsExactlyWhatItWas)
{
    struct Run {
        const char* name;
        int w, h;
        bool blank;
        int partsEvery, wholeFrom;
    };
    const Run runs[] = {{"whole", 3 * kTile + 17, 2 * kTile + 5, false, 1, 0},
                        {"blank", 16 * kTile + 17, 10 * kTile + 5, true, 8, 300}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const int w = run.w, h = run.h;
        const PixelState::Blank blank{0xFF336699u, picture(3 * kTile - 7, kTile + 3), QSize(3 * kTile - 7, kTile + 3)};
        std::mt19937 rng(7);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        struct Kept {
            PixelStateRef state;
            QImage expected;
        };
        std::vector<Kept> kept{run.blank ? Kept{PixelState::adoptBlank(unwritten(w, h), blank),
                                                described(QSize(w, h), blank)}
                                         : Kept{PixelState::adopt(picture(w, h)), picture(w, h)}};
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
                if (run.blank) {
                    const int x = pick(w), y = pick(h);
                    ASSERT_EQ(k.state->pixel(x, y), k.expected.pixel(x, y)) << step;
                }
                if (step % run.partsEvery == 0) {
                    const QRect part(pick(w), pick(h), pick(kTile) + 1, pick(kTile) + 1);
                    ASSERT_TRUE(k.state->copy(part) == k.expected.copy(part)) << step;
                }
            }
            if (step % 10 == 0) {
                for (const Kept& k : kept)
                    ASSERT_TRUE(onScreen(k.state) == k.expected) << step;
            }
            if (run.blank && step == run.wholeFrom - 1) {
                ASSERT_NE(kept.front().state->blank(), nullptr) << "tiles are still unwritten: the run tries them";
            }
            if (step % 50 == 0 && step >= run.wholeFrom) {
                for (const Kept& k : kept)
                    ASSERT_TRUE(k.state->image() == k.expected) << step;
            }
        }
        // Shown, each state is turned to the root and is still itself.
        for (const Kept& k : kept)
            EXPECT_TRUE(onScreen(k.state) == k.expected);
    }
}

namespace {
// Boxes and undo levels hold states; each holder's model is the whole
// picture it should read as.
struct Holder {
    PixelStateRef state;
    QImage model;
};

QImage readWhole(const PixelStateRef& s) { return s->copy(QRect(QPoint(0, 0), s->size())); }
} // namespace

// A random run of what boxes do with the states they hold: draw through
// their own state (the root while others keep older ones, or a state that
// others were made from), pass a state on, take another's, let one go,
// show one, read one whole: every state held reads back pixel by pixel as a
// plain model that keeps a whole copy per holder. After each drawing no
// state is left that nothing needs: at most one branching state per held
// one besides the held ones themselves.
TEST(PixelState, EveryHeldStateIsItsModelWhateverIsDrawnThrough)
{
    struct Run {
        int w, h, steps, compareEvery;
        size_t mostHeld = 7; // past 32 states a picture is not tidied at every drawing
    };
    const Run runs[] = {{1, 1, 300, 1}, {63, 65, 600, 1}, {800, 584, 200, 2}, {2000, 1500, 60, 6}, {130, 70, 3000, 10, 80}};
    for (const Run& run : runs) {
        SCOPED_TRACE(std::to_string(run.w) + " x " + std::to_string(run.h));
        const qint64 alive0 = PixelState::statesAlive();
        {
            std::mt19937 rng(unsigned(run.w * 7919 + run.h));
            auto pick = [&](int n) { return int(rng() % unsigned(n)); };
            const int w = run.w, h = run.h;
            std::vector<Holder> held{{PixelState::adopt(picture(w, h)), picture(w, h)}};
            for (int step = 0; step < run.steps; ++step) {
                SCOPED_TRACE(step);
                Holder& from = held[size_t(pick(int(held.size())))];
                const int op = pick(20);
                bool drew = false;
                if (op < 9) {
                    // Drawing through the holder's own state, often part of
                    // the picture, now and then all of it.
                    const QRect r = pick(6) ? QRect(pick(w + 20) - 10, pick(h + 20) - 10, pick(w / 2 + 2) + 1,
                                                    pick(h / 2 + 2) + 1)
                                            : QRect(0, 0, w, h);
                    const QRgb c = 0xFF000000u | rng();
                    draw(from.state, r, c);
                    fill(from.model, r, c);
                    drew = true;
                } else if (op < 12) {
                    held.push_back({from.state, from.model.copy()}); // passed on
                } else if (op < 14) {
                    Holder& to = held[size_t(pick(int(held.size())))];
                    to = {from.state, from.model.copy()}; // another's taken
                } else if (op < 16 && held.size() > 1) {
                    held.erase(held.begin() + pick(int(held.size()))); // let go
                } else if (op < 18) {
                    ASSERT_TRUE(onScreen(from.state) == from.model) << "shown";
                } else {
                    ASSERT_TRUE(from.state->image() == from.model) << "made whole";
                }
                if (held.size() > run.mostHeld)
                    held.erase(held.begin() + pick(int(held.size())));
                if (drew) {
                    std::set<const PixelState*> distinct;
                    for (const Holder& k : held)
                        distinct.insert(k.state.get());
                    EXPECT_LE(PixelState::statesAlive() - alive0, qint64(2 * distinct.size()));
                }
                if (step % run.compareEvery == 0 || step == run.steps - 1)
                    for (size_t i = 0; i < held.size(); ++i) {
                        ASSERT_TRUE(readWhole(held[i].state) == held[i].model) << "holder " << i;
                        const int x = pick(w), y = pick(h);
                        ASSERT_EQ(held[i].state->pixel(x, y), held[i].model.pixel(x, y)) << "holder " << i;
                    }
            }
        }
        EXPECT_EQ(PixelState::statesAlive(), alive0) << "every state goes with its last holder";
    }
}

// The stash keeps the picture while the canvas is drawn on, stroke after
// stroke, each stroke's state passed down two undo levels: the states in
// between go, and the tiles kept stay within what the three holders can
// differ from the canvas by, however many strokes.
TEST(PixelState, AStateKeptLongHoldsOnlyWhatItDiffersBy)
{
    constexpr int w = 20 * kTile, h = 15 * kTile;
    const qint64 canvasBytes = qint64(w) * h * 4;
    const qint64 held0 = PixelState::heldTileBytes(), alive0 = PixelState::statesAlive();
    PixelStateRef canvas = PixelState::adopt(picture(w, h));
    const PixelStateRef stash = canvas;
    const QImage stashed = picture(w, h);
    PixelStateRef undo1, undo2;
    qint64 most = 0;
    for (int stroke = 0; stroke < 300; ++stroke) {
        undo2 = undo1;
        undo1 = canvas;
        // A band of tiles, a different one each time, and a long diagonal.
        draw(canvas, QRect(0, (stroke % 15) * kTile, w, kTile), 0xFF000000u | unsigned(stroke));
        for (int k = 0; k < 20; ++k)
            draw(canvas, QRect(k * kTile + stroke % kTile, k * h / 20, 3, 3), 0xFFFFFFFFu);
        most = std::max(most, PixelState::heldTileBytes() - held0);
        ASSERT_LE(PixelState::statesAlive() - alive0, 4) << stroke;
    }
    EXPECT_LE(most, 3 * canvasBytes);
    EXPECT_TRUE(readWhole(stash) == stashed) << "the stash is still the picture it was given";
}

namespace {
// Runs `f` on a thread with a small stack, as a deep recursion would
// overflow it; false when the thread could not be made.
bool onSmallStack(void (*f)())
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 512 * 1024);
    pthread_t t;
    const bool made = pthread_create(&t, &attr, [](void* g) -> void* {
        reinterpret_cast<void (*)()>(g)();
        return nullptr;
    }, reinterpret_cast<void*>(f)) == 0;
    pthread_attr_destroy(&attr);
    if (made)
        pthread_join(t, nullptr);
    return made;
}
} // namespace

// A chain of 100,000 states, each held until all are let go of at once:
// they go one after the other, not one inside the next (which a small
// stack would not survive).
TEST(PixelState, ALongChainIsLetGoOfWithoutDeepRecursion)
{
    static qint64 alive0 = 0, made = 0;
    ASSERT_TRUE(onSmallStack([] {
        alive0 = PixelState::statesAlive();
        std::vector<PixelStateRef> kept;
        PixelStateRef canvas = PixelState::adopt(picture(1, 1));
        for (int i = 0; i < 100000; ++i) {
            kept.push_back(canvas);
            draw(canvas, QRect(0, 0, 1, 1), 0xFF000000u | unsigned(i));
        }
        made = PixelState::statesAlive() - alive0;
        canvas.reset();
        // The newest first: each stays, held by the one made before it,
        // until the oldest goes and takes the chain with it.
        while (!kept.empty())
            kept.pop_back();
    }));
    EXPECT_EQ(made, 100001);
    EXPECT_EQ(PixelState::statesAlive(), alive0);
}

// Many states held, more than a picture tidies at every drawing, then most
// of them let go of: the next drawing folds what nothing holds, so the
// states alive and the tiles kept come back to what the ones still held
// need (as much as if only those had ever been held), and those still read
// as they were.
TEST(PixelState, StatesLetGoOfFoldAtTheNextDrawing)
{
    constexpr int w = 800, h = 584;
    struct Case {
        int held;
        std::vector<int> kept; // which of the held stay held
    };
    // The oldest state held (the stash, say) keeps the rest from going by
    // themselves: each of those is then held by its child alone.
    const Case cases[] = {{100, {0}}, {40, {0, 20}}, {300, {0, 150, 299}}, {1000, {3, 500, 997}}};
    // A stroke across a few tiles, other tiles each time.
    auto stroke = [](PixelStateRef& s, int i) {
        for (int k = 0; k < 4; ++k)
            draw(s, QRect((i * 37 + k * 190) % (w - 8), (i * 53 + k * 140) % (h - 8), 8, 8), 0xFF000000u | unsigned(i * 7919));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        const qint64 alive0 = PixelState::statesAlive(), bytes0 = PixelState::heldTileBytes();
        // What the states still held need: the same strokes with only those held.
        qint64 needed = 0;
        {
            PixelStateRef canvas = PixelState::adopt(picture(w, h));
            std::vector<PixelStateRef> kept;
            for (int i = 0; i < c.held; ++i) {
                if (std::count(c.kept.begin(), c.kept.end(), i))
                    kept.push_back(canvas);
                stroke(canvas, i);
            }
            stroke(canvas, c.held);
            needed = PixelState::heldTileBytes() - bytes0;
        }
        PixelStateRef canvas = PixelState::adopt(picture(w, h));
        QImage model = picture(w, h);
        std::vector<std::pair<PixelStateRef, QImage>> held;
        for (int i = 0; i < c.held; ++i) {
            held.emplace_back(canvas, std::count(c.kept.begin(), c.kept.end(), i) ? readWhole(canvas) : QImage());
            stroke(canvas, i);
        }
        std::erase_if(held, [](const auto& k) { return k.second.isNull(); });
        stroke(canvas, c.held);
        EXPECT_LE(PixelState::statesAlive() - alive0, qint64(2 * (held.size() + 1)));
        EXPECT_EQ(PixelState::heldTileBytes() - bytes0, needed);
        for (const auto& [state, was] : held)
            EXPECT_TRUE(readWhole(state) == was);
    }
}
