#pragma once
// The key-colour eraser: turns picture boxes into surfaces on which areas are
// painted over in a key colour with a square or round eraser, the key colour
// is picked from the picture with Ctrl, a right click undoes the last stroke
// and, where the surface allows it, a dragged rectangle is cut out.
//
// One eraser serves a window: the size bar, the shape option, the swatches,
// the picked colour and the shape preview are the window's and shared by all
// its surfaces. What differs between surfaces is data (SurfaceRules) and the
// window's replies to what happened on them (Hooks).
#include "platform/buttons.h"
#include "platform/colour.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/shape.h"
#include "platform/timer.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tools {

// The picture of a shape option: a square or a circle outline, size x size.
QImage eraserShapeIcon(bool round, int size);

// A swatch: clicking it makes its colour the eraser's and the key colour.
struct EraserSwatch {
    platform::Label& swatch;
    platform::Shape& mark;
    QString caption;
};

// The mark round the chosen swatch; the others are platform::kGrey, and the
// outlines of the eraser and the selection blink between kWhite and kSilver.
constexpr platform::Colour kSwatchMarkChosen = 0xFF8080;

// What a surface does differently from the others.
struct SurfaceRules {
    // The pointer's position in whole pixels in the window's labels.
    bool showsPosition = false;
    // A Ctrl press picks the colour under the pointer (otherwise it does
    // nothing at all).
    bool ctrlPressPicks = true;
    // A Ctrl release takes the picked colour as the key colour.
    bool ctrlReleaseAccepts = false;
    // The round eraser's press moves the outline onto the pointer; otherwise
    // it shows where it last was and follows from the next move.
    bool roundPressMovesOutline = true;
    // The press turns the outline's border silver.
    bool pressTurnsOutlineSilver = true;
    // The press gives the outline the eraser colour as its back colour.
    bool pressColoursOutlineBack = false;
    // The shape option reshapes the outline at once; otherwise the outline
    // takes the shape with the next size change or round stamp.
    bool outlineFollowsShape = true;
    // A size change whitens the outline's border, fills it with the eraser
    // colour and moves it here (the surface's units) rather than leaving it
    // where it last was.
    std::optional<QPointF> sizeMovesOutlineTo = std::nullopt;
};

// The window's replies to what happened on a surface; any may be empty.
struct SurfaceHooks {
    std::function<void()> strokeEnded;
    std::function<void(platform::Colour)> keyAccepted;
    std::function<void()> reverted;
    // A rectangle was cut out into the selection's picture.
    std::function<void()> cutOut;
    // A left press without Ctrl, before the undo snapshot.
    std::function<void()> strokeBegins;
    // Any release, before anything else happens.
    std::function<void()> released;
    // Every move over the surface, after the pick.
    std::function<void()> moved;
    // When given, every stamp ends with a white outline, hidden while this
    // says so.
    std::function<bool()> hideOutline;
};

// The dragged rectangle and what it is cut into.
struct EraserSelection {
    platform::Shape& frame;
    platform::Timer& blink;
    platform::PictureBox& cutOut;
    // Whether a left drag draws the rectangle rather than erasing.
    bool& active;
};

class KeyColorEraser {
public:
    struct Controls {
        platform::ScrollBar& size;
        platform::OptionButton& roundOption;
        platform::Shape& shapePreview;
        platform::Label& pickedColour;
        platform::Colour& eraserColour;
        const bool& ctrlHeld;
        platform::Label* posX = nullptr;
        platform::Label* posY = nullptr;
    };

    class Surface {
    public:
        void press(int button, int shift, float x, float y);
        void move(int button, int shift, float x, float y);
        void release(int button, int shift, float x, float y);

        platform::PictureBox& box() const { return box_; }
        platform::Shape& outline() const { return outline_; }
        // The rectangle the next cut-out would take, in the surface's pixels,
        // clipped to its picture.
        QRect selectionPixels() const;

    private:
        friend class KeyColorEraser;
        Surface(KeyColorEraser& owner, platform::PictureBox& box, platform::PictureBox& undo,
                platform::Shape& outline, SurfaceRules rules, SurfaceHooks hooks, EraserSelection* selection);
        bool ctrl(int shift) const;
        void pick(float x, float y);
        void snapshot();
        void revert();
        void stamp(float x, float y, bool pressed);
        void beginSelection(float x, float y);
        void dragSelection(float x, float y);
        void cutOutSelection();

        KeyColorEraser& owner_;
        platform::PictureBox& box_;
        platform::PictureBox& undo_;
        platform::Shape& outline_;
        SurfaceRules rules_;
        SurfaceHooks hooks_;
        EraserSelection* selection_;
        double anchorX_ = 0, anchorY_ = 0;
    };

    KeyColorEraser(Controls controls, std::vector<EraserSwatch> swatches,
                   std::function<void(platform::Colour)> setKeyColour);

    // Adds a surface; the selection, when given, must outlive the eraser.
    Surface& addSurface(platform::PictureBox& box, platform::PictureBox& undo, platform::Shape& outline,
                        SurfaceRules rules, SurfaceHooks hooks = {}, EraserSelection* selection = nullptr);

    // The size bar moved: every outline takes the shape and the size, shown
    // where it last was.
    void applySize();
    // The shape option changed: the preview and every outline follow.
    void applyShape();
    // Returns the swatch's caption.
    QString chooseSwatch(int index);
    // One blink of a selection's frame: white and silver swap, any other
    // colour stays.
    static void blink(platform::Shape& frame);

    bool roundEraser() const { return c_.roundOption.Value(); }
    const std::vector<EraserSwatch>& swatches() const { return swatches_; }

private:
    Controls c_;
    std::vector<EraserSwatch> swatches_;
    std::function<void(platform::Colour)> setKeyColour_;
    std::vector<std::unique_ptr<Surface>> surfaces_;
};

} // namespace tools
