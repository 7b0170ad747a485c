#pragma once
// The states of one picture that a box draws on in place while other boxes
// (the undo levels, the committed picture) keep earlier states of it. One
// state, the root, holds the pixels; every other state holds only the tiles
// in which it differs from the state next to it towards the root. Drawing
// through a state that others keep first keeps the tiles it is about to
// change, so a press on a large canvas copies what the stroke covers, not
// the canvas. Drawing through a state that is not the root first turns the
// chain round (each tile on the way swapped once), so drawing after an undo
// costs what differs, too.
//
// A state that nothing holds but its one child (a box moved on, an undo
// level passed along) is folded into that child, which takes the tiles of it
// that it lacks: what the states kept hold is then what each holder really
// differs by, however long the chain of drawings since the oldest one kept.
//
// A picture that is still only a fill colour with another picture at its
// top-left (a blank canvas) can start as a root whose pixels are allocated
// but not written: each tile is written from that description the first
// time it is drawn on or read, so the first stroke on a blank large canvas
// touches the memory of the tiles it covers only.
#include <QImage>
#include <QRect>
#include <QRegion>

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class PixelState;
using PixelStateRef = std::shared_ptr<PixelState>;

class PixelState : public std::enable_shared_from_this<PixelState> {
public:
    static constexpr int kTile = 64; // pixels a side

    // A first state over pixels that nothing else holds.
    static PixelStateRef adopt(QImage pixels);

    // A picture described, not made: the fill with the top-left `shown` of
    // `base` on it, each of base's pixels `scale` x `scale` pixels there (a
    // magnified view). What an unwritten tile stands for.
    struct Blank {
        QRgb fill = 0;
        QImage base;
        QSize shown;
        int scale = 1;
        // The colour of one pixel of the picture described.
        QRgb pixel(int x, int y) const
        {
            return x < shown.width() && y < shown.height()
                ? reinterpret_cast<const QRgb*>(base.constScanLine(y / scale))[x / scale]
                : fill;
        }
        // The part `r` of the picture described, written into `to` (a
        // Format_RGB32 picture) with r's top-left at `at`.
        void write(QImage& to, const QRect& r, QPoint at) const;
        // The same at r's own place in `to`, which holds `r`.
        void write(QImage& to, const QRect& r) const { write(to, r, r.topLeft()); }
    };
    // A first state over pixels not written yet (Format_RGB32, nothing else
    // holding them), which stand for `blank` until each tile is written.
    static PixelStateRef adoptBlank(QImage unwritten, Blank blank);

    QSize size() const;
    // The state as a whole picture: the root's pixels themselves, any other
    // state made from them once and kept.
    const QImage& image() const;
    // One pixel of the state, without making the picture.
    QRgb pixel(int x, int y) const;
    // A part of the state as a picture of its own, without making the rest.
    QImage copy(const QRect& rect) const;

    // The pixels to draw on through `state`, all of `rect` about to be
    // changed. `state` becomes the root; when anything else keeps it, a new
    // state takes its place in `state`, and the tiles of `rect` are kept for
    // the old one before they change.
    static QImage& write(PixelStateRef& state, const QRect& rect);
    // The pixels of `state` to show, the chain turned round to it; valid
    // until the next write through any state of its picture. Tiles not
    // written yet hold nothing to show: the part of `rect` they cover is set
    // in `unwritten`, to be shown from `blank()`.
    static const QImage& shown(const PixelStateRef& state, const QRect& rect, QRegion& unwritten);
    // What the unwritten tiles stand for; null when every tile is written.
    const Blank* blank() const;

    // Bytes copied into kept tiles since the program started.
    static qint64 keptTileBytes();
    // Bytes that the states other than their pictures' roots hold now, and
    // how many states there are.
    static qint64 heldTileBytes();
    static qint64 statesAlive();
    // Bytes of unwritten tiles written from their description since the
    // program started.
    static qint64 writtenBlankBytes();

    ~PixelState();
    PixelState(const PixelState&) = delete;
    PixelState& operator=(const PixelState&) = delete;

private:
    struct Store {
        QImage pixels; // the root's
        PixelState* root = nullptr;
        int across = 0, down = 0;
        // Of a picture that started blank: what its unwritten tiles stand
        // for, which tiles those are, and how many.
        Blank blank;
        std::vector<bool> unwritten;
        qsizetype unwrittenCount = 0;
        // The states of the picture, and how many there were after the last
        // tidy (see write()).
        qsizetype states = 0, tidied = 0;
        // A holder let go of a state since the last tidy.
        bool letGo = false;
    };
    explicit PixelState(std::shared_ptr<Store> store);
    // The reference a holder gets: the states hold one another through
    // references of their own, so that letting go of the last holder's is
    // seen (and tells the picture that something may fold).
    static PixelStateRef handOut(PixelStateRef state);
    QRect tileRect(int index) const;
    // The tiles of `rect` (the whole picture when not given) written from
    // the description where they are not written yet.
    void writeBlank(const QRect& rect) const;
    void writeBlank() const;
    void setParent(PixelStateRef parent);
    void makeRoot();
    // How many hold this state besides the states made from it.
    long holders() const;
    // Folds away every state of the picture that nothing holds but its one
    // child.
    void tidy();
    // The root keeps tile `index` for `child` as it is before it changes.
    void keepTile(PixelState& child, int index);
    // The part `r` of this state's tiles and those of the states between it
    // and the root, put into `out`, whose top-left is `origin`.
    void overlayTiles(QImage& out, const QRect& r, const QPoint& origin) const;
    QImage& ownPixels();

    std::shared_ptr<Store> store_;
    PixelStateRef parent_;
    // The states whose parent this is; each holds it through its parent_.
    // The root keeps what it overwrites for its only child, when it has one.
    std::vector<PixelState*> children_;
    // The tiles in which this state differs from its parent, as they are here.
    std::unordered_map<int, std::vector<QRgb>> tiles_;
    mutable QImage made_;
    // The holders' references (see handOut).
    std::weak_ptr<PixelState> held_;
};

} // namespace platform
