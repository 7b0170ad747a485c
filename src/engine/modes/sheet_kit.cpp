#include "engine/modes/sheet_kit.h"

#include "app/frm_canvas.h"

namespace engine::kit {

void widthKey(FrmCanvas& f, int keyCode) { f.StartWidthStep(keyCode); }

} // namespace engine::kit
