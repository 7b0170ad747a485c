#pragma once
// A top-level window. Its outer Width and Height (twips) are model values:
// assigning one runs Resize completely, nested, before the assignment
// returns; a user's resize updates them and runs it too. The client area is
// the outer size less a fixed frame allowance.
#include "platform/colour.h"
#include "platform/control.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

class QMainWindow;
class QMenuBar;

namespace platform {

class FormWindow;

// Where a window opens when it is first shown.
namespace StartUpPosition {
constexpr int SystemDefault = 0; // where the window system puts it
constexpr int CenterOwner = 1;   // centred over the main window
constexpr int CenterScreen = 2;
} // namespace StartUpPosition

class Form : public Container {
public:
    Form(QString name, bool hasMenuBar);
    ~Form() override;
    // Form_Load: run once when the window's one instance is created.
    virtual void load() {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Frame allowance: the caption and (when present) the menu bar. The
    // window's own borders are left to the window system: the designed
    // layouts use the whole outer width.
    static constexpr double kBorderTwips = 0;
    static constexpr double kCaptionTwips = 465;
    static constexpr double kMenuBarTwips = 300;

    const QString& Name() const { return name_; }
    QWidget* clientWidget() const override;
    QMainWindow* window() const;
    QMenuBar* menuBar() const;

    double Width() const { return width_; }
    double Height() const { return height_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    void setWidth(double v);
    void setHeight(double v);
    void setLeft(double v);
    void setTop(double v);
    // Position and size at once: Resize runs once, for the new size.
    void Move(double left, double top, double width, double height);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The largest outer Width and Height (twips) that keep the window's frame
    // on the work area of the screen it is on, or is about to open on.
    QSizeF LargestSize();

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // BorderStyle::None: no caption bar and no frame, the whole outer size is
    // client area; any other value keeps the window system's frame.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);

    // Where the window opens when it is first shown after loading (one of
    // StartUpPosition's values, CenterOwner by default). A window placed by
    // code (Left, Top) opens there.
    int StartUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int p) { startUpPosition_ = p; }

    // The visibility; a window hidden and shown again keeps its place.
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    void Refresh();
    // Raises a shown window above the others and gives it the keyboard.
    void BringToFront();

    // The window this one serves (a dialog's opener): the window system keeps
    // this one above it, and OwnerGone runs when the owner is unloaded, so
    // nothing here acts for a window that is gone. nullptr: no owner.
    void setOwner(Form* owner);
    Form* Owner() const { return owner_; }
    std::function<void()> OwnerGone;
    // For the form slots (retireForm): this window is being unloaded; the
    // windows it owns are told.
    void retiring();

    // With key preview the form sees every key of its window first.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }

    std::function<void()> Resize;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    // The user closes the window.
    std::function<void()> Unload;
    // Mouse events over the bare window background.
    std::function<void(int, int, float, float)> MouseDown, MouseMove, MouseUp;

    // For the kit: a user's resize of the client area to this many pixels.
    void userResized(int clientW, int clientH);
    // The window was moved (by the user or the window system).
    void userMoved();
    // The window system may have framed the window since it was placed.
    void frameMayHaveChanged();
    // A window with a border on show that no frame has been seen round yet.
    bool mayBeFramedLate() const;
    void userClosing();
    void keyEvent(bool press, int code, int shift);

private:
    void applyGeometry();
    // The menu bar's height in pixels, 0 without one.
    int menuHeight() const;
    void placeForFirstShowing();
    // Left and Top place the outer frame: the client area goes inside it by
    // the frame's extents. The frame stays on the work area (see
    // fitWorkArea). When that makes the window smaller, Resize runs (unless
    // `layout` is false) and the result is true.
    bool placeFrame(QPoint frameTopLeft, bool layout = true);
    // A window is made no larger than the area (see areaHolding) of the
    // screen that holds its frame at `frameAt`: the model takes the size the
    // window can have, as after a user's resize, but not while a layout of
    // the window runs (see runResize). `frameAt` is moved so that the
    // frame's top-left, and as much of the frame as fits, is on it. True
    // when the size changed; Resize is the caller's.
    bool fitWorkArea(QPoint& frameAt);
    // The work area of the screen that holds most of `frame`; for a window
    // without a border, the whole screen.
    QRect areaHolding(const QRect& frame);
    // The largest client area (pixels) whose frame fits `area`.
    QSize largestClient(const QRect& area);
    QSize outerSize();
    // Where the frame is, or where it will be when the window first opens.
    QRect frameRect();
    // Where a window that opens centred puts its frame.
    QRect centredFrame();
    QMargins frameExtents();
    QPoint framePlace();
    void watchFrame();
    // Runs Resize. The outermost layout of a window on show that changed its
    // size (or any, with `fitAfter`) then fits the window to the work area,
    // once.
    void runResize(bool fitAfter = false);
    // The largest size a layout may ask for: in the layout after a fit, what
    // fits the work area; otherwise any.
    QSizeF mostAsked();
    // Resize after the window was made smaller to fit: a size it asks for
    // meanwhile is held to the work area, so it ends there with no loop.
    void holdingLayout();
    void setOuterSize(double& field, double v);
    void applyOwner();
    double allowanceW() const { return kBorderTwips; }
    double allowanceH() const;

    QString name_;
    FormWindow* window_;
    QWidget* central_;
    double width_ = 4800, height_ = 3600, left_ = 0, top_ = 0;
    QString caption_;
    Colour backColor_ = kSysButtonFace;
    bool visible_ = false;
    bool shownOnce_ = false;
    bool placedByCode_ = false;
    int startUpPosition_ = StartUpPosition::CenterOwner;
    // The extents of this window's frame, once the window system has shown
    // them; until then those of the last framed window seen.
    QMargins frame_;
    bool frameKnown_ = false;
    // Margins were seen round the window once; and, margins of none taken
    // as known, the first real ones have just come.
    bool framed_ = false;
    bool lateFrame_ = false;
    // A place asked for before the frame was known: checked once it is.
    std::optional<QPoint> pendingFrame_;
    QPointer<QWindow> watched_;
    bool keyPreview_ = false;
    int borderStyle_ = 2;
    bool applying_ = false;
    // How many layouts (Resize) of this window are running, nested.
    int layouts_ = 0;
    bool holding_ = false;
    Form* owner_ = nullptr;
    bool retired_ = false;
};

// The program's main window, over which the other windows open.
void setMainForm(Form* f);
Form* mainForm();

// Every window alive, in the order they were made.
const std::vector<Form*>& loadedForms();

} // namespace platform
