#include "platform/pixel_state.h"

#include "platform/image_pool.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
qint64 g_keptTileBytes = 0;
qint64 g_writtenBlankBytes = 0;
qint64 g_heldTileBytes = 0;
qint64 g_statesAlive = 0;

qint64 bytesOf(const std::vector<QRgb>& tile) { return qint64(tile.size() * sizeof(QRgb)); }

// The rows of `r` between the picture and a tile's own pixels, one way or both.
void copyOut(const QImage& from, const QRect& r, QRgb* to)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(from.constScanLine(y)) + r.left(), r.width(),
                    to + (y - r.top()) * r.width());
}

void swapRows(QImage& pixels, const QRect& r, QRgb* tile)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::swap_ranges(reinterpret_cast<QRgb*>(pixels.scanLine(y)) + r.left(),
                         reinterpret_cast<QRgb*>(pixels.scanLine(y)) + r.left() + r.width(),
                         tile + (y - r.top()) * r.width());
}

// The part `part` of a tile whose pixels cover `r`, put into `to` at its place.
void copyIn(const QRgb* tile, const QRect& r, const QRect& part, QImage& to, const QPoint& origin)
{
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::copy_n(tile + (y - r.top()) * r.width() + (part.left() - r.left()), part.width(),
                    reinterpret_cast<QRgb*>(to.scanLine(y - origin.y())) + (part.left() - origin.x()));
}
} // namespace

void PixelState::Blank::write(QImage& to, const QRect& r, QPoint at) const
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(y - r.top() + at.y())) + at.x();
        const int fromBase = y < shown.height() ? std::clamp(shown.width() - r.left(), 0, r.width()) : 0;
        if (fromBase) {
            const auto* from = reinterpret_cast<const QRgb*>(base.constScanLine(y / scale));
            if (scale == 1)
                std::copy_n(from + r.left(), fromBase, row);
            else
                for (int i = 0; i < fromBase; ++i)
                    row[i] = from[(r.left() + i) / scale];
        }
        std::fill_n(row + fromBase, r.width() - fromBase, fill);
    }
}

PixelStateRef PixelState::handOut(PixelStateRef state)
{
    PixelState* s = state.get();
    PixelStateRef held(s, [own = std::move(state)](PixelState* p) mutable {
        p->store_->letGo = true;
        own.reset(); // may be the state's last reference
    });
    s->held_ = held;
    return held;
}

PixelStateRef PixelState::adopt(QImage pixels)
{
    auto store = std::make_shared<Store>();
    store->across = (pixels.width() + kTile - 1) / kTile;
    store->down = (pixels.height() + kTile - 1) / kTile;
    store->pixels = std::move(pixels);
    PixelStateRef s(new PixelState(store));
    store->root = s.get();
    return handOut(std::move(s));
}

PixelStateRef PixelState::adoptBlank(QImage unwritten, Blank blank)
{
    PixelStateRef s = adopt(std::move(unwritten));
    Store& st = *s->store_;
    blank.shown = blank.shown.boundedTo(st.pixels.size()).boundedTo(blank.base.size() * blank.scale);
    st.blank = std::move(blank);
    st.unwrittenCount = qsizetype(st.across) * st.down;
    st.unwritten.assign(size_t(st.unwrittenCount), true);
    return s;
}

PixelState::PixelState(std::shared_ptr<Store> store) : store_(std::move(store))
{
    ++g_statesAlive;
    ++store_->states;
}

PixelState::~PixelState()
{
    --g_statesAlive;
    --store_->states;
    for (const auto& [index, tile] : tiles_)
        g_heldTileBytes -= bytesOf(tile);
    if (store_->root == this)
        store_->root = nullptr;
    // A long chain let go of at once is taken apart here, state by state,
    // not one destructor inside the next.
    PixelStateRef up = std::move(parent_);
    if (up)
        std::erase(up->children_, this);
    while (up && up.use_count() == 1) {
        PixelStateRef next = std::move(up->parent_);
        if (next)
            std::erase(next->children_, up.get());
        up = std::move(next);
    }
}

QSize PixelState::size() const { return store_->pixels.size(); }

qint64 PixelState::keptTileBytes() { return g_keptTileBytes; }
qint64 PixelState::writtenBlankBytes() { return g_writtenBlankBytes; }
qint64 PixelState::heldTileBytes() { return g_heldTileBytes; }
qint64 PixelState::statesAlive() { return g_statesAlive; }

const PixelState::Blank* PixelState::blank() const { return store_->unwrittenCount ? &store_->blank : nullptr; }

void PixelState::writeBlank(const QRect& rect) const
{
    Store& s = *store_;
    const QRect r = rect & s.pixels.rect();
    if (!s.unwrittenCount || r.isEmpty())
        return;
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty)
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            const int index = ty * s.across + tx;
            if (!s.unwritten[size_t(index)])
                continue;
            const QRect t = tileRect(index);
            s.blank.write(s.pixels, t);
            s.unwritten[size_t(index)] = false;
            --s.unwrittenCount;
            g_writtenBlankBytes += qint64(t.width()) * t.height() * 4;
        }
    if (!s.unwrittenCount)
        s.blank = Blank{}; // the picture on it is not needed any more
}

void PixelState::writeBlank() const { writeBlank(store_->pixels.rect()); }

QRect PixelState::tileRect(int index) const
{
    const int tx = index % store_->across, ty = index / store_->across;
    return QRect(tx * kTile, ty * kTile, kTile, kTile) & store_->pixels.rect();
}

void PixelState::setParent(PixelStateRef parent)
{
    if (parent_)
        std::erase(parent_->children_, this);
    // The old parent may go with the last reference: released after the
    // links are right.
    const PixelStateRef old = std::exchange(parent_, std::move(parent));
    if (parent_)
        parent_->children_.push_back(this);
}

long PixelState::holders() const { return held_.use_count(); }

void PixelState::tidy()
{
    // One walk from the root down. A fold never makes a state already
    // passed foldable (its parent keeps as many children); a root folded
    // leaves its child as the root, which the walk comes to next.
    std::vector<PixelState*> all;
    if (store_->root)
        all.push_back(store_->root);
    for (size_t i = 0; i < all.size(); ++i) {
        PixelState* n = all[i];
        all.insert(all.end(), n->children_.begin(), n->children_.end());
        if (n->children_.size() != 1 || n->holders() > 0)
            continue;
        // n goes in the fold; nothing below reads it after that.
        const PixelStateRef child = n->children_.front()->shared_from_this();
        if (n == store_->root) {
            // The root's pixels serve only its child: the child becomes
            // the root, and the old root, holding nothing, goes.
            child->makeRoot();
        } else {
            // The child takes the tiles it lacks; its own stay.
            for (auto& [index, tile] : n->tiles_)
                if (!child->tiles_.try_emplace(index, std::move(tile)).second)
                    g_heldTileBytes -= bytesOf(tile);
            n->tiles_.clear();
            child->setParent(n->parent_);
        }
    }
    store_->tidied = store_->states;
    store_->letGo = false;
}

QImage& PixelState::ownPixels()
{
    // A picture handed out as the root's pixels keeps what it was given.
    QImage& pixels = store_->pixels;
    if (!pixels.isDetached())
        pixels = recycledCopy(pixels);
    return pixels;
}

void PixelState::makeRoot()
{
    if (store_->root == this)
        return;
    // The states from this one up to the root's child, each held while the
    // links change under it.
    std::vector<PixelStateRef> up;
    for (PixelState* n = this; n != store_->root; n = n->parent_.get())
        up.push_back(n->shared_from_this());
    QImage& pixels = ownPixels();
    for (auto i = up.size(); i-- > 0;) {
        const PixelStateRef& x = up[i];
        const PixelStateRef y = x->parent_; // the root until now
        // x's tiles go into the pixels, and what they covered becomes y's.
        for (auto& [index, tile] : x->tiles_)
            swapRows(pixels, tileRect(index), tile.data());
        y->tiles_ = std::move(x->tiles_);
        x->tiles_.clear();
        x->made_ = QImage(); // the pixels are its state now
        x->setParent(nullptr);
        y->setParent(x);
        store_->root = x.get();
    }
}

// Only a written tile is kept (write() writes them first), so a tile that
// any state keeps is never unwritten in the pixels.
void PixelState::keepTile(PixelState& child, int index)
{
    if (child.tiles_.count(index))
        return;
    const QRect r = tileRect(index);
    std::vector<QRgb> tile(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()));
    copyOut(store_->pixels, r, tile.data());
    g_keptTileBytes += bytesOf(tile);
    g_heldTileBytes += bytesOf(tile);
    child.tiles_.emplace(index, std::move(tile));
}

QImage& PixelState::write(PixelStateRef& state, const QRect& rect)
{
    // A picture has a few states (the boxes and undo levels that keep one):
    // those are tidied at every drawing. Where something keeps very many,
    // the walk over them is made when their number has doubled, so that it
    // costs no more than making them did, or when a holder has let go of
    // one, so that what nothing needs goes at once.
    const Store& st = *state->store_;
    if (st.states <= 32 || st.states >= 2 * st.tidied || st.letGo)
        state->tidy();
    state->makeRoot();
    // Kept by anything but the caller and its children, or the base of more
    // than one other state: the state stays as it is, and a new root takes
    // the drawing.
    if (state->holders() > 1 || state->children_.size() > 1) {
        PixelStateRef fresh(new PixelState(state->store_));
        state->setParent(fresh);
        state->store_->root = fresh.get();
        state = handOut(std::move(fresh));
    }
    PixelState& root = *state;
    root.made_ = QImage();
    QImage& pixels = root.ownPixels();
    const QRect r = rect & pixels.rect();
    root.writeBlank(r);
    // The one state that differs from the root by its tiles keeps what the
    // drawing is about to change.
    if (!r.isEmpty() && root.children_.size() == 1) {
        PixelState& child = *root.children_.front();
        const Store& s = *root.store_;
        for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty)
            for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx)
                root.keepTile(child, ty * s.across + tx);
    }
    return pixels;
}

const QImage& PixelState::shown(const PixelStateRef& state, const QRect& rect, QRegion& unwritten)
{
    state->makeRoot();
    unwritten = QRegion();
    const Store& s = *state->store_;
    const QRect r = rect & s.pixels.rect();
    if (!s.unwrittenCount || r.isEmpty())
        return s.pixels;
    // Runs of unwritten tiles along each row of tiles.
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        int tx = r.left() / kTile;
        const int last = r.right() / kTile;
        while (tx <= last) {
            if (!s.unwritten[size_t(ty * s.across + tx)]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx <= last && s.unwritten[size_t(ty * s.across + tx)])
                ++tx;
            unwritten += QRect(start * kTile, ty * kTile, (tx - start) * kTile, kTile) & r;
        }
    }
    return s.pixels;
}

const QImage& PixelState::image() const
{
    if (store_->root == this) {
        writeBlank();
        return store_->pixels;
    }
    if (made_.isNull()) {
        writeBlank();
        QImage made = recycledCopy(store_->pixels);
        overlayTiles(made, made.rect(), QPoint(0, 0));
        made_ = made;
    }
    return made_;
}

QRgb PixelState::pixel(int x, int y) const
{
    if (!made_.isNull())
        return reinterpret_cast<const QRgb*>(made_.constScanLine(y))[x];
    const int index = (y / kTile) * store_->across + x / kTile;
    for (const PixelState* n = this; n != store_->root; n = n->parent_.get()) {
        const auto it = n->tiles_.find(index);
        if (it != n->tiles_.end()) {
            const QRect r = tileRect(index);
            return it->second[static_cast<size_t>((y - r.top()) * r.width() + (x - r.left()))];
        }
    }
    if (store_->unwrittenCount && store_->unwritten[size_t(index)])
        return store_->blank.pixel(x, y);
    return reinterpret_cast<const QRgb*>(store_->pixels.constScanLine(y))[x];
}

QImage PixelState::copy(const QRect& rect) const
{
    if (!made_.isNull())
        return made_.copy(rect);
    writeBlank(rect);
    if (store_->root == this)
        return store_->pixels.copy(rect);
    QImage out = store_->pixels.copy(rect);
    overlayTiles(out, rect & store_->pixels.rect(), rect.topLeft());
    return out;
}

void PixelState::overlayTiles(QImage& out, const QRect& r, const QPoint& origin) const
{
    if (r.isEmpty())
        return;
    // From the root's child down to this state, each nearer state's tiles
    // over the last.
    std::vector<const PixelState*> up;
    for (const PixelState* n = this; n != store_->root; n = n->parent_.get())
        up.push_back(n);
    for (auto i = up.size(); i-- > 0;)
        for (const auto& [index, tile] : up[i]->tiles_) {
            const QRect t = tileRect(index);
            const QRect part = t & r;
            if (!part.isEmpty())
                copyIn(tile.data(), t, part, out, origin);
        }
}

} // namespace platform
