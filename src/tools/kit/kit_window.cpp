/*
 * Provides the base for the kit's tool windows. It keeps an optional shared Ctrl flag up to date
 * from key events, from mouse shift bits and from window deactivation. It lays out explorer panels
 * from PanelPlaces data and wires the hint line from HintRow tables, refitting that line each time
 * its caption changes. It sizes the window for canvas presets. It moves pictures between boxes,
 * the clipboard, the main window's canvas and its stash, running the transfers through
 * platform::Trap. watchModifiers and setupHints wrap whatever handlers exist when they run, so a
 * handler assigned afterwards replaces the wrapper.
 */
#include "tools/kit/kit_window.h"

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/picturefile.h"
#include "platform/services.h"
#include "platform/units.h"
#include "tools/main_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QObject>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace tools {

namespace {

// The Ctrl bit in a mouse event's shift argument.
constexpr int kCtrlMask = 2;

// Lets go of Ctrl when the window stops being the active one: its release
// then goes to another window and would never reach this one.
class DeactivationWatch : public QObject {
public:
    // Parented to the window, so Qt deletes the watch together with the window.
    DeactivationWatch(QObject* window, bool* ctrlHeld) : QObject(window), ctrlHeld_(ctrlHeld) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowDeactivate)
            *ctrlHeld_ = false;
        // Returning false lets deactivation reach the window as usual.
        return false;
    }

private:
    bool* ctrlHeld_;
};

// The file filter button's face: a funnel, the picture of a filter.
QImage filterIcon()
{
    QImage icon(15, 15, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(110, 160, 225));
    const QPointF funnel[] = {{0.5, 1.5}, {14.5, 1.5}, {9, 7.5}, {9, 12}, {6, 14.5}, {6, 7.5}};
    p.drawPolygon(funnel, 6);
    return icon;
}

// Depth first, each control before its children; any control that is also a Container is searched
// in turn.
template <class F>
void forEachControl(const platform::Container& c, const F& f)
{
    for (platform::Control* child : c.children()) {
        f(*child);
        if (auto* inner = dynamic_cast<const platform::Container*>(child))
            forEachControl(*inner, f);
    }
}

} // namespace

// With a null ctrlHeld, every Ctrl-tracking method does nothing.
KitWindow::KitWindow(QString name, bool* ctrlHeld) : Form(std::move(name), true), ctrlHeld_(ctrlHeld)
{
    fStruct.setVisible(false);
    fStruct.setBackColor(platform::kBlack);
    if (ctrlHeld_)
        window()->installEventFilter(new DeactivationWatch(window(), ctrlHeld_));
}

void KitWindow::kitKeyDown(int keyCode, int)
{
    if (keyCode == platform::key::Control && ctrlHeld_)
        *ctrlHeld_ = true;
    // Escape ends the whole program, not just this window.
    if (keyCode == platform::key::Escape)
        platform::EndProgram();
}

void KitWindow::kitKeyUp(int keyCode, int)
{
    if (keyCode == platform::key::Control && ctrlHeld_)
        *ctrlHeld_ = false;
}

void KitWindow::noteModifiers(int shift)
{
    if (ctrlHeld_)
        *ctrlHeld_ = (shift & kCtrlMask) != 0;
}

void KitWindow::watchModifiers()
{
    if (!ctrlHeld_)
        return;
    // The current handler is captured by value, so the wrapper runs the handler in place now and
    // then notes the shift bits before it.
    auto wrap = [this](std::function<void(int, int, float, float)>& handler) {
        handler = [this, inner = handler](int b, int s, float x, float y) {
            noteModifiers(s);
            if (inner)
                inner(b, s, x, y);
        };
    };
    forEachControl(*this, [&](platform::Control& c) {
        // Shapes are left unwrapped, so moving over one records nothing.
        if (dynamic_cast<platform::Shape*>(&c))
            return; // shapes let the mouse through
        wrap(c.MouseDown);
        wrap(c.MouseMove);
        wrap(c.MouseUp);
    });
    wrap(MouseDown);
    wrap(MouseMove);
    wrap(MouseUp);
}

void KitWindow::setupPanel(platform::ExplorerPanel& x, const PanelPlaces& p)
{
    // The panel frame keeps its position and takes only the size from the data.
    x.fX.Move(x.fX.Left(), x.fX.Top(), p.width, p.height);
    x.Drive1.Move(p.driveLeft, p.driveTop, p.driveWidth, p.driveHeight);
    x.Dir1.Move(p.dirLeft, p.dirTop, p.dirWidth, p.dirHeight);
    x.File1.Move(p.fileLeft, p.fileTop, p.fileWidth, p.fileHeight);
    x.preview.Move(p.previewLeft, p.previewTop, p.previewWidth, p.previewHeight);
    constexpr double kButton = 375;
    x.cPatt.Move(p.pattLeft, p.pattTop, kButton, kButton);
    x.cCancel.Move(p.cancelLeft, p.cancelTop, kButton, kButton);
    x.load.Move(p.loadLeft, p.loadTop, kButton, kButton);
    x.cPatt.setPicture(filterIcon());
    x.cCancel.setCaption(QStringLiteral("X"));
    x.load.setCaption(QStringLiteral("OK"));
    // A null tip, as in kBlendPanel, leaves cPatt's existing tooltip in place.
    if (p.pattTip)
        x.cPatt.setToolTipText(QString::fromLatin1(p.pattTip));
    x.cCancel.setToolTipText(QStringLiteral("Click to Cancel"));
    x.File1.setPattern(QStringLiteral("*.bmp"));
    platform::startListsIn(x.Drive1, x.Dir1, x.File1, platform::services().startFolder());
    x.wire();
    // The handler keeps a reference to the panel, which must therefore outlive the window's use of
    // the button.
    x.cCancel.Click = [&x] { x.fX.setVisible(false); };
}

void KitWindow::setupInstructions(platform::Label& label)
{
    label.setCaption(QStringLiteral("Instructions..."));
    label.setForeColor(platform::kWhite);
    label.setBackColor(platform::kBlack);
}

void KitWindow::instructionsMenu(InstructionsMenu how)
{
    // ShowThenHidePanel always shows the instructions; the other modes toggle them.
    fStruct.setVisible(how == InstructionsMenu::ShowThenHidePanel || !fStruct.Visible());
    // Above everything in the window (the picture stage is made after it).
    if (fStruct.Visible() && fStruct.widget())
        fStruct.widget()->raise();
    // Only the non-toggle modes go on to hide every control named fX, that is, any open explorer
    // panel.
    if (how == InstructionsMenu::Toggle)
        return;
    forEachControl(*this, [](platform::Control& c) {
        if (c.Name() == QLatin1String("fX"))
            c.setVisible(false);
    });
}

// The designed top is recorded once, before any fitting moves the line, so every later fit starts
// from the same place.
void KitWindow::setupHints(platform::Label& help, const char* startCaption, std::span<const HintRow> rows,
                           std::function<bool()> flag)
{
    help_ = &help;
    helpDesignedTop_ = help.topTwips();
    help.setWholeLines(true);
    // Each text is fitted: a long one may need the room above the line.
    help.Change = [this, inner = help.Change] {
        if (inner)
            inner();
        fitHintLine();
    };
    fitHintLine();
    help.setCaption(QString::fromLatin1(startCaption));
    forEachControl(*this, [&](platform::Control& c) {
        for (const HintRow& row : rows) {
            if (c.Name() != QLatin1String(row.control) || (row.index >= 0 && row.index != c.Index()))
                continue;
            // row is captured by reference, so the rows must outlive the window; the flag is
            // copied and asked on each write.
            auto write = [this, &row, flag] {
                help_->setCaption(QString::fromLatin1(row.flagText && flag && flag() ? row.flagText : row.text));
            };
            // Each matching row puts its write in front of the handler in place, so when two rows
            // match one control, the first row's write runs last and its text stays.
            auto chain = [write](std::function<void(int, int, float, float)>& handler) {
                handler = [write, inner = handler](int b, int s, float x, float y) {
                    write();
                    if (inner)
                        inner(b, s, x, y);
                };
            };
            chain(c.MouseMove);
            if (row.onRelease)
                chain(c.MouseUp);
        }
    });
}

void KitWindow::fitHintLine()
{
    if (!help_)
        return;
    // Every whole line down to what lies under it: nothing in its frame
    // does, so the frames' bottoms and the window's. The room under its
    // designed top, through the frames that hold it; each frame cuts it at
    // its own bottom.
    const double designedTop = helpDesignedTop_;
    double top = designedTop;
    double room = std::numeric_limits<double>::infinity();
    // The walk climbs through enclosing controls up to the first parent that is not one. For
    // example, a top of 200 in a frame 1000 high placed at 300, in a window 5000 high, gives room
    // = min(800, 5000 - 500) = 800 and bottom = 1000.
    for (platform::Container* c = &help_->parent(); auto* frame = dynamic_cast<platform::Control*>(c); c = &frame->parent()) {
        room = std::min(room, frame->heightTwips() - top);
        top += frame->topTwips();
    }
    room = std::min(room, ScaleHeight() - top);
    const double bottom = designedTop + room; // in its frame
    // A text longer than that rises into the free room above the line, up
    // to the lowest control on show above it, so that no line is dropped
    // while room is left.
    double from = designedTop;
    const double needed = help_->captionLines() * help_->lineHeight() * double(platform::kTwipsPerPixel);
    // Continuing the example, needing 1200 gives bottom - needed = -200; with the lowest visible
    // overlapping control above ending at 150, the line starts at min(200, max(150, -200)) = 150.
    if (needed > room) {
        const double left = help_->leftTwips(), right = left + help_->widthTwips();
        double ceiling = 0;
        for (const platform::Control* c : help_->parent().children()) {
            if (c == help_ || !c->Visible() || c->leftTwips() >= right || c->leftTwips() + c->widthTwips() <= left ||
                c->topTwips() >= from)
                continue;
            ceiling = std::max(ceiling, c->topTwips() + c->heightTwips());
        }
        from = std::min(from, std::max(ceiling, bottom - needed));
    }
    // The height is trimmed to whole lines within the room between the new top and the bottom.
    help_->setTop(help_->parent().fromTwipsY(from));
    help_->setHeight(help_->parent().fromTwipsH(help_->wholeLinesHeight(bottom - from)));
}

// Without a hint line, the message becomes the window caption.
void KitWindow::tellFailure(const QString& text)
{
    if (help_)
        help_->setCaption(text);
    else
        setCaption(text);
}

// A preset that is applied window first sizes the window, then the surface and its shadow, and
// then centres the window on the screen. Other presets size the window last. A preset without a
// height keeps the current one.
void KitWindow::applyPreset(const CanvasPreset& p, platform::PictureBox& surface, platform::Shape& shadow)
{
    auto sizeWindow = [&] {
        setWidth(p.formWidth);
        if (p.formHeight)
            setHeight(*p.formHeight);
    };
    if (p.windowFirstAndCentred)
        sizeWindow();
    surface.setWidth(p.surfaceWidth);
    surface.setHeight(p.surfaceHeight);
    shadow.setWidth(p.shadowWidth);
    shadow.setHeight(p.shadowHeight);
    if (!p.windowFirstAndCentred)
        sizeWindow();
    else {
        // The screen size is converted from pixels to twips so it matches Width() and Height().
        const QSize screen = platform::services().screenPixels() * platform::kTwipsPerPixel;
        setLeft(screen.width() / 2 - Width() / 2);
        setTop(screen.height() / 2 - Height() / 2);
    }
}

void KitWindow::copyToClipboard(platform::PictureBox& box, bool clearFirst)
{
    platform::Trap([&] {
        if (clearFirst)
            platform::services().clipboardClear();
        box.commit();
        platform::services().clipboardSetImage(box.Picture());
    });
}

// An empty clipboard is reported and leaves the box unchanged; otherwise the result is Trap's
// result for clearing the box and setting the picture.
bool KitWindow::pasteInto(platform::PictureBox& box)
{
    const QImage picture = platform::ClipboardPicture();
    if (picture.isNull()) {
        tellFailure(QStringLiteral("The clipboard holds no picture"));
        return false;
    }
    return platform::Trap([&] {
        box.Cls();
        box.setPicture(picture);
    });
}

void KitWindow::sendToStash(platform::PictureBox& box)
{
    platform::Trap([&] {
        box.commit();
        mainWindow().setStashPicture(box.Picture());
    });
}

// Committing first lets the read include what was drawn on the canvas but not yet committed.
bool KitWindow::loadCanvasInto(platform::PictureBox& box, bool commitCanvasFirst)
{
    if (commitCanvasFirst)
        mainWindow().CommitCanvas();
    const QImage picture = mainWindow().CanvasPicture();
    if (picture.isNull()) {
        tellFailure(QStringLiteral("The canvas holds no picture"));
        return false;
    }
    return platform::Trap([&] { box.setPicture(picture); });
}

void KitWindow::loadStashInto(platform::PictureBox& box)
{
    platform::Trap([&] { box.setPicture(mainWindow().StashPicture()); });
}

// No selection returns nothing without a message; a file that cannot be read returns nothing and
// reports its name.
std::optional<QImage> KitWindow::loadSelected(platform::ExplorerPanel& panel)
{
    const QString path = panel.SelectedPath();
    if (path.isEmpty())
        return std::nullopt;
    std::optional<QImage> picture = panel.LoadSelected();
    if (!picture)
        tellFailure(QStringLiteral("Could not load ") + QFileInfo(path).fileName() + QStringLiteral(": not a readable picture"));
    return picture;
}

// Both the picture and its path are handed to TakeLoadedPicture.
void KitWindow::loadFromPanel(platform::ExplorerPanel& panel)
{
    if (std::optional<QImage> picture = loadSelected(panel))
        TakeLoadedPicture(*picture, panel.SelectedPath());
}

// keep runs under Trap, so a failure there still lets the window close. unload is called without a
// check and must be set.
void KitWindow::closeBox(const std::function<void()>& keep, const std::function<void()>& unload)
{
    if (keep)
        platform::Trap(keep);
    mainWindow().Show();
    unload();
}

} // namespace tools
