#include "engine/modes/sheet_kit.h"

#include "app/frm_canvas.h"
#include "panel/outline.h"

using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace engine::kit {

void setBar(platform::ScrollBar& bar, int min, int max, int value, int step)
{
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
    bar.setSmallChange(step);
    bar.setLargeChange(step);
}

void steps(platform::ScrollBar& bar, int step)
{
    bar.setSmallChange(step);
    bar.setLargeChange(step);
}

void inUse(FrmCanvas& f, std::initializer_list<int> outlines)
{
    for (int i : outlines)
        f.Shadow(i).setBorderColor(kOutlineInUse);
}

void notInUse(FrmCanvas& f, std::initializer_list<int> outlines)
{
    for (int i : outlines)
        f.Shadow(i).setBorderColor(kOutlineNotInUse);
}

void shown(FrmCanvas& f, std::initializer_list<int> outlines, bool visible)
{
    for (int i : outlines)
        f.Shadow(i).setVisible(visible);
}

void option(FrmCanvas& f, platform::CheckBox& box, int outline, std::optional<int> value)
{
    box.setVisible(true);
    if (value)
        box.setValue(*value);
    shown(f, {outline});
    inUse(f, {outline});
}

void ending(FrmCanvas& f, std::uint8_t helpLayout, const QString& status)
{
    f.HelpLayout = helpLayout;
    f.LayoutHelpPanel();
    f.lStats.setCaption(status);
    f.lHelp.setCaption(QString());
}

void colourArrows(FrmCanvas& f)
{
    f.fBow.setVisible(true);
    f.SetColorOptionShown();
}

void onlyBasicColourArrows(FrmCanvas& f)
{
    f.vColmode.setVisible(false);
    f.vVar.setVisible(false);
    f.lColMode.setVisible(false);
    f.lVar.setVisible(false);
    shown(f, {10, 36}, false);
    f.vColors.setVisible(true);
    shown(f, {33});
}

void keyboardWidthBars(FrmCanvas& f, bool visible)
{
    f.vMin.setVisible(visible);
    f.vMax.setVisible(visible);
    shown(f, {35, 32}, visible);
}

void widthKey(FrmCanvas& f, int keyCode) { f.StartWidthStep(keyCode); }

} // namespace engine::kit
