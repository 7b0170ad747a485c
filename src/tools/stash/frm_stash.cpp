/*
 * Maps each memory slot to its picture box and marker label in the stash window. Keeping copies
 * the committed picture in and marks the slot; restoring copies back only from a marked slot.
 */
#include "tools/stash/frm_stash.h"

FrmStash& frmStash() { return platform::formSlot<FrmStash>().get(); }

FrmStash::FrmStash() : Form(QStringLiteral("frmStash"), false)
{
    // A slot holds the owner's picture at its full size.
    for (platform::PictureBox* p : {&pBlu, &pTile, &pTrans})
        p->setAutoSize(true);
}

namespace tools {

namespace {

struct Slot {
    platform::PictureBox& box;
    platform::Label& marker;
};

Slot slotOf(MemorySlot s)
{
    FrmStash& m = frmStash();
    switch (s) {
    case MemorySlot::Blue: return {m.pBlu, m.lBlu};
    case MemorySlot::Tile: return {m.pTile, m.lTile};
    case MemorySlot::Blend: break;
    }
    // Blend leaves the switch and lands here on the blender's pTrans slot, as does any value
    // outside the enum.
    return {m.pTrans, m.lTrans};
}

const QString kMarked = QStringLiteral("Temp");

} // namespace

void KeepLastPicture(MemorySlot slot, platform::PictureBox& from)
{
    const Slot s = slotOf(slot);
    from.commit();
    s.box.setPicture(from.Picture());
    // The marker is set only after the picture, so a first keep that fails partway leaves the slot
    // unmarked.
    s.marker.setCaption(kMarked);
}

bool RestoreLastPicture(MemorySlot slot, platform::PictureBox& into)
{
    const Slot s = slotOf(slot);
    if (s.marker.Caption() != kMarked)
        return false;
    into.setPicture(s.box.Picture());
    into.commit();
    return true;
}

} // namespace tools
