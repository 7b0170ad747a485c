#pragma once
// The picture memory: where the transparency editor, the tiler and the
// blender keep their last picture from one opening to the next within a
// run. A window that is never shown and has no code of its own; each slot is
// a picture box and a marker label whose caption "Temp" says the slot holds
// a kept picture. Not the stash, which is the main window's.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/picturebox.h"

class FrmStash : public platform::Form {
public:
    FrmStash();
    // The transparency editor's slot.
    platform::PictureBox pBlu{*this, "pBlu"};
    platform::Label lBlu{*this, "lBlu"};
    // The tiler's slot.
    platform::PictureBox pTile{*this, "pTile"};
    platform::Label lTile{*this, "lTile"};
    // The blender's slot.
    platform::PictureBox pTrans{*this, "pTrans"};
    platform::Label lTrans{*this, "lTrans"};
};

// Created on first use and kept until the program ends.
FrmStash& frmStash();

namespace tools {

enum class MemorySlot { Blue, Tile, Blend };

// Commits `from` and keeps its picture, whole, in the slot, which is marked
// "Temp". An error stops the keeping where it is (the caller's trap).
void KeepLastPicture(MemorySlot slot, platform::PictureBox& from);
// When the slot is marked, `into` gets its picture and is committed; true
// then. An unmarked slot changes nothing.
bool RestoreLastPicture(MemorySlot slot, platform::PictureBox& into);

} // namespace tools
