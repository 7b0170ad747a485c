#pragma once
// The outside world as the program sees it: message boxes, the screen, fonts,
// the clipboard, the clock, random numbers, letting pending events run, pop-up
// menus and the end of the program; and where tests watch drawings that leave
// no other trace. The program talks to services() only, so tests install fakes
// (see tests/support).
#include "platform/colour.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QObject;
class QWidget;

namespace platform {

class MenuItem;
class PictureBox;

// A screen of the desktop and its work area: the part that windows may take,
// the screen less the panels a desktop keeps along its edges. In pixels of
// the desktop, where screens lie side by side.
struct ScreenArea {
    QRect screen;
    QRect work;
};

class Services {
public:
    virtual ~Services() = default;

    // A message box with an OK button only.
    virtual void messageBox(const QString& text, const QString& title) = 0;
    // A question with Yes and No (the default): true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;

    // The folder the program was started from, where every file list starts.
    virtual QString startFolder() = 0;

    // The primary screen's size.
    virtual QSize screenPixels() = 0;
    // Every screen, the primary one first.
    virtual std::vector<ScreenArea> screenAreas() = 0;
    // The font families by their plain names, each once (see plainFamilies).
    virtual QStringList screenFonts() = 0;
    // The family writes Latin letters: not a symbol or pictogram font.
    virtual bool writesLatin(const QString& family) = 0;

    virtual void clipboardClear() = 0;
    virtual QImage clipboardImage() = 0;
    virtual void clipboardSetImage(const QImage& image) = 0;

    // Seconds since midnight (with a fraction), and a clock for waits.
    virtual double secondsSinceMidnight() = 0;
    virtual double monotonicSeconds() = 0;

    // The next random number, 0 <= r < 1, single precision.
    virtual float rnd() = 0;

    // Lets pending events run until the monotonic clock reaches due.
    virtual void waitUntil(double due) = 0;

    virtual void popupMenu(MenuItem& menu) = 0;

    // A pointer button is held anywhere on the desktop: the user may be
    // dragging a window's frame.
    virtual bool pointerHeld() = 0;
    // Runs `released` once, when no pointer button is held any more; nothing
    // once `context` is gone.
    virtual void whenPointerReleased(QObject* context, std::function<void()> released) = 0;

    // Ends the event loop; EndProgram() has already stopped all handlers.
    virtual void endProgram() = 0;

    // What tests watch; the program's own services ignore it.
    // Just before a timed paint mode draws a brush stamp or a box shape,
    // with the window as the stamp will read it.
    enum class Stamp { Brush, Box };
    virtual void stamping(Stamp) {}
    // Every line a polar-equation spiral hands to its target, after it is
    // drawn, in the single precision the line gets.
    virtual void spiralLine(const PictureBox&, float, float, float, float, Colour) {}
};

Services& services();
// The screen that holds the largest part of `frame`, or the screen nearest
// to it when it is on none; the primary screen for an empty rectangle. A
// screen of no size is never chosen. Empty rectangles when there is no
// screen at all.
ScreenArea screenHolding(const QRect& frame);

// Installs another implementation; the caller keeps ownership. nullptr restores the real one.
void setServices(Services* s);

// The real implementation on Qt.
Services& qtServices();

// Font families as a person knows them: Qt names a family that several
// foundries make once per foundry ("C059 [urw]", "C059 [UKWN]"); here each
// family comes once, by its plain name, in the order first met.
QStringList plainFamilies(const QStringList& qtFamilies);

// The width (pixels) a window's caption bar needs for `title` beside the
// window system's icon and buttons, the close box among them.
int captionBarWidth(const QString& title);

// The message box of messageBox() (askYesNo() changes its buttons): an OK
// button only, and at least as wide as its title needs beside a window
// system's buttons, so that the title shows whole.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, QWidget* parent);

// Ends the program at once: no further handler runs, nothing is saved.
[[noreturn]] void EndProgram();

// Lets pending events run (one pass), as the renderers do while they draw.
void DoEvents();

} // namespace platform
