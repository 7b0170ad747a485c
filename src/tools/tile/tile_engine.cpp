#include "tools/tile/tile_engine.h"

#include "platform/errors.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tools::tile {

namespace {

const std::array<TileStyleInfo, kTileStyleCount> kStyles = {{
    {"Single Normal", "Single Normal", false, false},
    {"Single Mirror", "Single Mirror", false, false},
    {"Single Checkered", "Single Checkered", false, true},
    {"Full Alt Rev", "Full Alterenating Reversed", false, false},
    {"Single Horizontal", "Single Horizontal", false, true},
    {"Single Vertical", "Single Vertical", false, true},
    {"Sngl Chkr Rev1", "Single Checkered Reversed # 1", false, true},
    {"Sngl Chkr Rev2", "Single Checkered Reversed # 2", false, true},
    {"Sngl Chkr Rev3", "Single Checkered Reversed # 3", false, true},
    {"Dbl Laced", "Double Interaced", true, false},
    {"Dbl Wrap 2nd", "Double Wrap Around Second Image", true, true},
    {"Dbl Horizontal", "Double Horizontal", true, true},
    {"Dbl Vertical", "Double Vertical", true, true},
    {"Dbl Checkered", "Double Checkered", true, true},
}};

// One pass: rows r = row0, row0 + rowStep, ... up to and including the row
// count, columns likewise; each copy anchored at (c * kx, r * ky) with kx W
// or 2W, ky H or 2H. A mirrored copy fills the cell left of its anchor.
struct Pass {
    int image; // 1 or 2
    int row0, rowStep, col0, colStep;
    bool doubleX, doubleY;
    bool mirrored;
};

const std::vector<Pass>& passesOf(int style)
{
    static const std::array<std::vector<Pass>, kTileStyleCount> kPasses = {{
        /* 0 */ {{1, 0, 1, 0, 1, false, false, false}},
        /* 1 */ {{1, 0, 1, 0, 1, false, false, true}},
        /* 2 */ {{1, 0, 2, 0, 2, false, false, false}, {1, 1, 2, 1, 2, false, false, false}},
        /* 3 */ {{1, 0, 1, 0, 1, false, false, false}, {1, 0, 1, 0, 1, true, false, true}},
        /* 4 */ {{1, 0, 2, 0, 1, false, false, false}},
        /* 5 */ {{1, 0, 1, 0, 2, false, false, false}},
        /* 6 */ {{1, 0, 2, 0, 1, false, false, false}, {1, 0, 1, 0, 2, false, false, true}},
        /* 7 */ {{1, 0, 1, 0, 2, false, false, false}, {1, 0, 2, 0, 1, false, false, true}},
        /* 8 */ {{1, 0, 1, 0, 1, true, true, false}, {1, 1, 1, 1, 1, true, false, true}},
        /* 9 */
        {{1, 0, 1, 0, 1, false, false, false}, {2, 0, 1, 0, 1, true, true, false}, {2, 1, 2, 1, 2, false, false, false}},
        /* 10 */ {{1, 0, 1, 0, 1, false, false, false}, {2, 1, 2, 1, 2, false, false, false}},
        /* 11 */ {{1, 0, 1, 0, 1, false, false, false}, {2, 0, 2, 0, 1, false, false, false}},
        /* 12 */ {{1, 0, 1, 0, 1, false, false, false}, {2, 0, 1, 0, 2, false, false, false}},
        /* 13 */ {{1, 0, 2, 0, 2, false, false, false}, {2, 1, 2, 1, 2, false, false, false}},
    }};
    return kPasses.at(static_cast<std::size_t>(style));
}

// A source picture at the cell's size, made once per run, with its mirror
// made only when a pass needs it.
struct ScaledTile {
    QImage plain, mirrored;
};

ScaledTile scaleTile(const QImage& source, QSize cell, bool needMirror)
{
    if (source.isNull())
        platform::raise(platform::err::InvalidPicture);
    ScaledTile t;
    const QImage rgb = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    // Nearest pixel, as a stretched copy of the kit draws.
    t.plain = rgb.size() == cell ? rgb : rgb.scaled(cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (t.plain.format() != QImage::Format_RGB32)
        t.plain = t.plain.convertToFormat(QImage::Format_RGB32);
    if (needMirror)
        t.mirrored = t.plain.mirrored(true, false);
    if (t.plain.isNull() || (needMirror && t.mirrored.isNull()))
        platform::raise(platform::err::InvalidPicture); // no memory for the cell
    return t;
}

// Copies `tile` with its top-left at `at`, clipped to the canvas; returns the
// part drawn (empty when the cell lies wholly outside).
QRect copyCell(QImage& canvas, const QImage& tile, QPoint at)
{
    const QRect clip = QRect(at, tile.size()).intersected(canvas.rect());
    if (clip.isEmpty())
        return {};
    const int sx = clip.left() - at.x();
    const std::size_t bytes = static_cast<std::size_t>(clip.width()) * sizeof(QRgb);
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(tile.constScanLine(y - at.y())) + sx;
        auto* d = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + clip.left();
        std::memcpy(d, s, bytes);
    }
    return clip;
}

} // namespace

const TileStyleInfo& tileStyleInfo(int style)
{
    if (style < 0 || style >= kTileStyleCount)
        throw std::out_of_range("tile style");
    return kStyles[static_cast<std::size_t>(style)];
}

TileRunEnd endOfRun(TileOutcome outcome)
{
    switch (outcome) {
    case TileOutcome::Finished:
        return {kFinishedHint, kTilerCaption, true, true};
    case TileOutcome::Refused:
        return {QStringLiteral("Not tiled: this style needs a second image"), std::nullopt, false, false};
    case TileOutcome::Failed:
        break;
    }
    return {QStringLiteral("Tiling failed: the image could not be tiled"), kTilerCaption, false, false};
}

TileRun TileImages(const TileInputs& in, platform::PictureBox& pLO)
{
    const TileStyleInfo& style = tileStyleInfo(in.TileStyle);
    TileRun run;
    if (style.needsSecondImage && in.lT2ToolTip.isEmpty()) {
        // The classic message box without a title shows the program's name.
        platform::services().messageBox(kSecondImageMissing, QStringLiteral("Brindlewick"));
        run.outcome = TileOutcome::Refused;
        return run;
    }

    const bool done = platform::Trap([&] {
        if (in.ckClr)
            pLO.setPicture(QImage());
        // With both boxes checked the result starts as the background.
        if (style.looksAtBackground && in.ckBG)
            pLO.setPicture(in.pStash);

        const bool preset = in.TileStyle >= 2 && in.ckVals;
        run.TilesWide = preset ? 7 : in.vTW;
        run.TilesHigh = preset ? 7 : in.vTH;
        run.countsSet = true;

        // Whole-pixel cells: the remainder is the edge strip at the right and
        // bottom, which the loops' last column and row reach.
        const QSize canvas(pLO.pixelWidth(), pLO.pixelHeight());
        const QSize cell(std::max(1, canvas.width() / std::max(1, run.TilesWide)),
                         std::max(1, canvas.height() / std::max(1, run.TilesHigh)));
        run.cellWidth = cell.width() * platform::kTwipsPerPixel;
        run.cellHeight = cell.height() * platform::kTwipsPerPixel;

        const std::vector<Pass>& passes = passesOf(in.TileStyle);
        const auto needs = [&](int image, bool mirrored) {
            return std::any_of(passes.begin(), passes.end(),
                               [&](const Pass& p) { return p.image == image && (!mirrored || p.mirrored); });
        };
        const ScaledTile tile1 = scaleTile(in.iPre1, cell, needs(1, true));
        const ScaledTile tile2 = needs(2, false) ? scaleTile(in.iPre2, cell, needs(2, true)) : ScaledTile{};
        if (canvas.isEmpty())
            return;

        QImage& img = pLO.imageForWriting();
        QRect changed;
        for (const Pass& p : passes) {
            const ScaledTile& t = p.image == 1 ? tile1 : tile2;
            const QImage& copy = p.mirrored ? t.mirrored : t.plain;
            const int kx = p.doubleX ? 2 * cell.width() : cell.width();
            const int ky = p.doubleY ? 2 * cell.height() : cell.height();
            for (int r = p.row0; r <= run.TilesHigh; r += p.rowStep) {
                const int y = r * ky;
                if (y >= canvas.height())
                    break; // every later row lies below the canvas
                for (int c = p.col0; c <= run.TilesWide; c += p.colStep) {
                    // A mirrored copy fills the cell left of its anchor.
                    const int x = c * kx - (p.mirrored ? cell.width() : 0);
                    if (x >= canvas.width())
                        break;
                    changed |= copyCell(img, copy, QPoint(x, y));
                }
            }
        }
        if (!changed.isEmpty())
            pLO.imageChanged(changed);
    });
    run.outcome = done ? TileOutcome::Finished : TileOutcome::Failed;
    return run;
}

} // namespace tools::tile
