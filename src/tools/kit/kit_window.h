#pragma once
// What the picture tool windows share: the Ctrl and Esc keys, the
// instructions frame, the hint line, the canvas-size presets, the clipboard
// copy, the stash commands and the close box. Each window derives from
// KitWindow, declares the controls it carries and calls these helpers from
// its handlers; what differs between the windows is data (tools/kit/kit_data.h).
#include "platform/explorer_panel.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "tools/kit/hint_texts.h"

#include <QString>
#include <optional>
#include <span>

namespace tools {

// Where a window lays out its explorer panel, in twips relative to the panel.
struct PanelPlaces {
    double width, height;
    double driveLeft, driveTop, driveWidth, driveHeight;
    double dirLeft, dirTop, dirWidth, dirHeight;
    double fileLeft, fileTop, fileWidth, fileHeight;
    double previewLeft, previewTop, previewWidth, previewHeight;
    double pattLeft, pattTop, cancelLeft, cancelTop, loadLeft, loadTop;
    const char* pattTip; // nullptr: none
};

// One item of the "Canvas" menu.
struct CanvasPreset {
    const char* name;
    const char* caption;
    double surfaceWidth, surfaceHeight, shadowWidth, shadowHeight;
    double formWidth;
    std::optional<double> formHeight;
    // Sizes the window first, then the surface, and centres the window.
    bool windowFirstAndCentred;
};

// How the "Instructions" menu item treats the frame.
enum class InstructionsMenu { Toggle, ToggleThenHidePanel, ShowThenHidePanel };

class KitWindow : public platform::Form {
public:
    // `ctrlHeld` lives outside the window: it survives the window's unloading.
    KitWindow(QString name, bool* ctrlHeld);

    // Instructions frame: white text on black, hidden at load.
    platform::Frame fStruct{*this, "fStruct"};

    // Keys: Ctrl is held while key code 17 is down; Esc ends the program.
    void kitKeyDown(int keyCode, int shift);
    void kitKeyUp(int keyCode, int shift);
    // Every mouse event carries the modifiers: a Ctrl released while another
    // window had the focus is not still held here.
    void noteModifiers(int shift);

    // The window's explorer panel, if it has one, and where it lies.
    void setupPanel(platform::ExplorerPanel& panel, const PanelPlaces& places);
    // The instructions label inside fStruct.
    void setupInstructions(platform::Label& label);
    void instructionsMenu(InstructionsMenu how);

    // The hint line: texts written when the pointer is over a control
    // (looked up by name among the window's controls). `flag` says which of
    // a row's two texts applies.
    void setupHints(platform::Label& help, const char* startCaption, std::span<const HintRow> rows,
                    std::function<bool()> flag = {});
    // The hint line shows whole lines inside the window: as many as fit
    // above its frame's and the client area's bottom, from its designed top
    // or, for a text longer than that room, from as high as the free room
    // above it lets it start. The window's Resize and every new text call it.
    void fitHintLine();
    // A failed load or paste says so in the hint line, or in the caption of a
    // window that has none.
    void tellFailure(const QString& text);

    void applyPreset(const CanvasPreset& p, platform::PictureBox& surface, platform::Shape& shadow);

    // Commits the box and puts its picture on the clipboard; errors end it.
    void copyToClipboard(platform::PictureBox& box, bool clearFirst);
    // The clipboard's picture into the box; an empty clipboard changes nothing.
    bool pasteInto(platform::PictureBox& box);
    void sendToStash(platform::PictureBox& box);
    // The canvas's picture into the box, committing the canvas first where
    // the window's command does; a canvas with no picture changes nothing.
    bool loadCanvasInto(platform::PictureBox& box, bool commitCanvasFirst);
    void loadStashInto(platform::PictureBox& box);

    // Loads the panel's selected file; on failure tells so and gives nothing.
    std::optional<QImage> loadSelected(platform::ExplorerPanel& panel);

    // The load button: the selected file, handed to TakeLoadedPicture.
    void loadFromPanel(platform::ExplorerPanel& panel);

    // The close box: keep (may be empty), show the main window, unload.
    void closeBox(const std::function<void()>& keep, const std::function<void()>& unload);

    // Wraps every control's mouse events so their modifiers are noted; the
    // window calls it once its controls exist.
    void watchModifiers();

protected:
    // What the window does with a picture its panel loaded (with Ctrl
    // forms where it has them). Until a window has its own, the picture
    // goes into the window's main picture box.
    virtual void TakeLoadedPicture(const QImage& picture, const QString& path) = 0;

private:
    bool* ctrlHeld_;
    platform::Label* help_ = nullptr;
    double helpDesignedTop_ = 0;
};

} // namespace tools
