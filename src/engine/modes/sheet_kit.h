#pragma once
// What the mode sheets share: the small steps of their panel settings, the
// value texts, and the arms and rows that modes of several families have in
// common.
class FrmCanvas;

namespace engine::kit {

// The key arm of the modes whose arrow keys step the draw width.
void widthKey(FrmCanvas& f, int keyCode);

} // namespace engine::kit
