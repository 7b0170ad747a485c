#pragma once
// A top-level window. Its outer Width and Height (twips) are model values:
// assigning one runs Resize completely, nested, before the assignment
// returns; a user's resize updates them and runs it too. The client area is
// the outer size less a fixed frame allowance.
#include "platform/colour.h"
#include "platform/control.h"
#include "platform/native_window.h"
#include "platform/services.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

class QMainWindow;
class QTimer;
class QMenuBar;

namespace platform {

class FormWindow;

// Where a window opens when it is first shown.
namespace StartUpPosition {
constexpr int SystemDefault = 0; // where the window system puts it
constexpr int CenterOwner = 1;   // centred over the main window
constexpr int CenterScreen = 2;
} // namespace StartUpPosition

// A window's border (BorderStyle): none, no caption bar and no frame;
// any other value keeps the window system's frame.
namespace FormBorderStyle {
constexpr int None = 0;
constexpr int Sizable = 2;
} // namespace FormBorderStyle

// The margins of the frame the window system draws round a window, as last
// seen round it while shown. Reads change nothing; only observe() takes new
// margins in.
class FrameMargins {
public:
    // Seen round the shown window. None counts as seen once the window is
    // exposed (no window manager, or no border), or every later move would
    // wait for a frame that never comes.
    bool known() const { return known_; }
    // The margins, or until they are known the best guess: those of the last
    // framed window seen (all are framed alike), none without a border.
    QMargins get(bool border) const;
    // Takes in the margins `m` the window system shows round `w` now (only
    // a shown window has a frame); true when they changed. A maximised or
    // full-screen window's frame is its own: no guess for other windows.
    bool observe(const QWindow* w, const QMargins& m, bool border);
    // The border changed: the frame is to be seen again.
    void forget() { known_ = false; }
    // The window leaves a state the window system chose (maximised) in the
    // frame `state` of that state: until another frame is seen round it, its
    // frame is the guess. The window manager may tell the restored window's
    // frame only after its size and place, and Openbox's maximised frame has
    // no borders: a request worked out with it lands a border's width off.
    void leaving(const QMargins& state)
    {
        known_ = false;
        left_ = state;
    }

private:
    QMargins m_;
    bool known_ = false;
    std::optional<QMargins> left_;
};

class Form : public Container, private NativeWindow::Listener {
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

    // Every change of the size or the place by the code (these setters,
    // Move, showing), a user's resize, or a frame the window system adds is
    // one change: Resize runs for each new size, nested, before the change
    // returns; then the window is fitted once to the work area of the
    // screen it is to be on (one more layout, held to that area, when that
    // made it smaller) and the window system is asked at most once: for the
    // size and the place together, or the size alone for a window whose
    // place is the window system's choice. A user's move only updates Left
    // and Top.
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
    // on the work area of the screen it is to be on: the one it is on, or,
    // before it opens and while it opens, the one it opens on.
    QSizeF LargestSize();
    // The screen the window is on, or is to open on.
    platform::ScreenArea screen() const;
    // The least outer Width (twips) whose caption bar has room for the
    // window system's icon and buttons, the close box among them.
    double LeastWidth() const;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // FormBorderStyle::None: no caption bar and no frame, the whole outer
    // size is client area; any other value keeps the window system's frame.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    // A tool window: a small caption bar whose one button is the close box,
    // and no task-bar button. The border is BorderStyle's, resizable or not.
    void setToolWindow();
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

    // For the kit: the window system resized the client area to this many
    // pixels (the user, or the window manager).
    void userResized(int clientW, int clientH);
    // The client area of a window this many pixels large: less the menu
    // bar, none when the window is no taller than it.
    QSize clientOf(QSize window) const;
    // The window system moved the window (the user, or the window manager).
    void userMoved();
    // The window left a state the window system chose (maximised, full
    // screen).
    void systemStateLeft();
    // Qt made the window's native window, or made it anew.
    void nativeWindowMade();
    // The window system may have framed the window, or framed it anew.
    void frameMayHaveChanged();
    void userClosing();
    void keyEvent(bool press, int code, int shift);

    // Runs `body`, which sets the size and the place (a preset), as one
    // change: each size still runs Resize as it is set, and the window
    // system is asked once, at the end, for the size and the place
    // together. Asked in pieces, the window manager's answer to the first
    // could be taken for the whole.
    void inOneChange(const std::function<void()>& body);

private:
    // ---- geometry (form_geometry.cpp)
    struct Request;
    // What began a change: the code, the user through the window system, or
    // the window system's frame round the window.
    enum class Cause { Code, User, Frame };
    // Runs `body` as a change of the window's geometry: the outermost change
    // ends by settling the window (settle), once.
    void change(Cause cause, const std::function<void()>& body);
    // The end of the outermost change: one fit, one held layout if the fit
    // made the window smaller (none after an error in a layout), the place,
    // then at most one request to the window system, and the window shown or
    // hidden as Visible says.
    void settle(bool layouts = true);
    // Runs Resize; what its setters set is the layout's, no wish of the
    // code's.
    void runResize();
    // The layout after a fit: a size it asks for is held to the work area,
    // so a layout that keeps asking for more ends there, with no loop.
    void holdingLayout();
    // The largest size a setter may give: in the layout after a fit, what
    // fits the work area; otherwise any.
    QSizeF mostAsked();
    void setOuterSize(double& field, double v);
    void setPlace(double& field, double v);
    // The code gave a place (Left, Top, Move) in this change.
    void askPlace();
    // Left and Top from the frame's top-left in pixels.
    void takePlace(QPoint frameAt);
    // Outer pixels from the model: the client area, the menu bar and the
    // frame's margins.
    QSize outerPixels() const;
    QSize clientPixels() const;
    // Where the frame is to be: at Left and Top, or where the window opens
    // when it has not opened yet.
    QRect intendedFrame() const;
    // Where a window that opens centred puts its frame.
    QRect centredFrame(QSize outer) const;
    bool opensCentred() const;
    // The work area of the screen holding most of `frame`; for a window
    // without a border, the whole screen.
    QRect areaHolding(const QRect& frame) const;
    // The largest client area (pixels) whose frame fits `area`.
    QSize largestClient(const QRect& area) const;
    // Makes the client area no larger than `area` allows; true if it did.
    bool fitSize(const QRect& area);
    // Asks the window system for the model's size and place, once, if the
    // window does not have them already (or is not about to have them); for
    // the size alone where the place is the window system's, or `keepPlace`.
    void applyGeometry(bool keepPlace = false);
    // While the user holds the window (a pointer button down, or the
    // keyboard taken by the window manager) no request goes out: the window
    // manager would fight it. The request waits for the user to let go.
    bool mustWait() const;
    void waitForUser();
    void userLetGo();
    QMargins margins() const { return frame_.get(borderStyle_ != FormBorderStyle::None); }
    // The client area where the window system has it now (the X server's,
    // in Qt's pixels, for a shown window under X), and the frame's top-left.
    QRect systemGeometry() const;
    QPoint framePlace() const;
    // The window manager chose the window's state: maximised or full screen.
    bool stateFromSystem() const;
    // Asks the window manager to end that state, for a size the code wished.
    void endSystemState();
    // A window restored from a state the program did not ask for: fitted
    // and put on the area as after any change of the user's.
    void fitRestored();
    // Tells the widget where the window system has the window, when Qt
    // did not.
    void syncWidget();
    // Takes in the frame round the shown window; a frame that came or
    // changed since the window was placed places it again at Left and Top.
    void observeFrame();
    void watchFrame();
    // A window with a border on show that no frame has been seen round yet.
    bool mayBeFramedLate() const;
    // A change that only places the window again at Left and Top.
    void placeAgain();
    // Once the window manager has answered the last request (configured),
    // what it did is checked: a window left elsewhere than asked is put
    // right once, unless the user holds it.
    void checkAnswer();
    // The window manager did otherwise than the request `last` asked, on its
    // own: its answer `now` put right, once.
    void correct(const QRect& now, const Request& last);
    // Runs `body`, the requests awaited so far done with; the requests it
    // makes are given to `mark`.
    void markRequests(const std::function<void()>& body, const std::function<void(Request&)>& mark);
    // The window system's geometry taken as the user's move and resize; and
    // the frame's place taken as the user's move.
    void takeUsers(const QRect& now);
    void takeUsersPlace();
    // Inside a change of the user's: the window's place and client size as
    // the window system has them, laid out for a new size.
    void takeUsersSize(QSize client);
    // A request went out after the program's request `mark`: its size
    // alone, or its size and place.
    void awaitAnswer(const QRect& asked, RequestMark mark, bool sizeAlone = false);
    // The window manager's word is awaited: on a request, or on a state
    // the program ended; and whether it is still there is looked at.
    bool awaitingAnswer() const { return !geometry_.pending.empty() || geometry_.endingState.has_value(); }
    void watchAnswers();
    // No window manager runs any more: what was awaited is done without one.
    void windowManagerMayBeGone();
    void frameExtentsTold(quint32 sequence);
    void applyOwner();
    double allowanceW() const { return kBorderTwips; }
    double allowanceH() const;
    // The menu bar's height in pixels, 0 without one.
    int menuHeight() const;

    // What the X server tells of the window (NativeWindow::Listener).
    void configured(quint32 sequence) override;
    void framedLate(bool extents, quint32 sequence) override;
    void reparented() override { windowManagerMayBeGone(); }
    void keyboardTaken(bool taken) override;
    void mappedWhileHidden() override;

    QString name_;
    FormWindow* window_;
    QWidget* central_;
    double width_ = 4800, height_ = 3600, left_ = 0, top_ = 0;
    QString caption_;
    Colour backColor_ = kSysButtonFace;
    bool visible_ = false;
    int startUpPosition_ = StartUpPosition::CenterOwner;
    bool keyPreview_ = false;
    int borderStyle_ = FormBorderStyle::Sizable;
    Form* owner_ = nullptr;
    bool retired_ = false;
    FrameMargins frame_;
    NativeWindow native_{*this};
    QTimer* answerWatch_ = nullptr;

    // A request to the window system whose answer is awaited.
    struct Request {
        QRect asked; // the client area
        RequestMark mark; // the program's last request before it
        // Its size alone, in the frame the window had then.
        std::optional<QMargins> sizeAloneIn;
        // It puts right the window manager's own answer `corrects` to an
        // earlier request: the same answer again is its way, left to it.
        std::optional<QRect> corrects;
        // It asks the size the code wished after a state the window manager
        // ended (see configured): an answer of another size asks it again.
        bool wish = false;
    };
    // Where Left and Top come from.
    enum class Place {
        Design, // nothing yet: the window opens as StartUpPosition says
        Moved, // Move gave them, not the kind of place that keeps a window from opening centred
        Code, // the code (Left, Top), or the fit
        System, // the window system's choice, until it has chosen (a window that opens where it puts it)
        Taken, // taken from the window: the user's move or resize
    };
    // What steers the geometry, read and written by the changes
    // (form_geometry.cpp).
    struct GeometryState {
        int changes = 0; // changes running, nested
        bool holding = false; // in the layout after a fit
        Cause cause = Cause::Code; // of the outermost change
        bool placeAsked = false; // the code asked for a place in this change
        bool shownOnce = false;
        Place place = Place::Design;
        // The user left the frame partly off the work area: a later layout
        // does not pull it back unless the window outgrew the area.
        bool userOffArea = false;
        // Our own request is going out: what Qt tells meanwhile is ours.
        bool applying = false;
        // The window manager holds the keyboard.
        bool keyboardTaken = false;
        // The code set the size on purpose in this change (outside any
        // layout): a new wish, which ends a state the window system chose.
        bool sizeWished = false;
        // The program asked to end that state after this request: the wished
        // size is asked once the window manager has told its word on that
        // (the size from before the state).
        std::optional<RequestMark> endingState;
        // What the window system told of the window while that state held
        // (nothing asked then): the first size (the state's own) and the
        // last place and size; and a restored window to be fitted once the
        // window manager tells the frame's extents after this request.
        struct Told {
            QSize first;
            QRect last;
        };
        std::optional<Told> toldInState;
        std::optional<RequestMark> fitOnExtents;
        // A request waiting for the user to let go, and the cause of the
        // change that made it.
        std::optional<Cause> waiting;
        // What was last asked of the window system: the client area; and
        // the requests whose answers may still come, oldest first.
        QRect asked;
        std::vector<Request> pending;
        // The margins the last request was worked out with.
        QMargins marginsUsed;
    } geometry_;
};

// The program's main window, over which the other windows open.
void setMainForm(Form* f);
Form* mainForm();

// Every window alive, in the order they were made.
const std::vector<Form*>& loadedForms();

} // namespace platform
