/*
 * Helpers shared by the mode sheets. Some make small panel changes: they set up scroll bars, and
 * they show, hide or recolour the outlines that FrmCanvas::Shadow returns by index. Others turn
 * bar values into texts and write a bar's change into the status line, the help line and a label's
 * tooltip. offsetBar and baseColourBar also store the value in a shared global (DrawOffset or
 * BaseColorIndex).
 */
#include "engine/modes/sheet_kit.h"

#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/text.h"
#include "platform/units.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace engine::kit {

// Min is set before Max, and Value after both, so the value is applied once the range is in place.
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

// The outline numbers are indexes passed straight to Shadow(i).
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

// An empty value leaves the box's current check state alone, so an option can keep its value
// across mode changes.
void option(FrmCanvas& f, platform::CheckBox& box, int outline, std::optional<int> value)
{
    box.setVisible(true);
    if (value)
        box.setValue(*value);
    shown(f, {outline});
    inUse(f, {outline});
}

// HelpLayout must be set before LayoutHelpPanel runs, because the layout call uses it.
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

// Hides the colour-mode and variation bars, their labels and their outlines 10 and 36. It shows
// the basic-colour bar with outline 33.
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

QString num(int v) { return QString::number(v); }
// Dividing by 10.0 keeps the fraction, so 25 shows as 2.5.
QString tenths(int v) { return platform::doubleText(v / 10.0); }
QString text(const char* s) { return QString::fromLatin1(s); }

QString fillWord(int v)
{
    static const char* const kFills[] = {"Solid", "Open", "H-Lines", "V-Lines", "Up\\", "Down\\", "++++", "xxxx"};
    // Indexes 0 to 7 follow the order of the fill styles. Any other value, including a negative
    // one, gives an empty text.
    return v >= 0 && v < 8 ? text(kFills[v]) : QString();
}

QString styleWord(int v)
{
    static const char* const kStyles[] = {"Diamond", "Square", "Circle", "Gradient"};
    return v >= 0 && v < 4 ? text(kStyles[v]) : QString();
}

void styleOutlines(FrmCanvas& f, int style)
{
    // Style 1 marks bar 2's outline in use and style 2 marks bar 3's. Any other style leaves both
    // outlines not in use.
    f.Shadow(2).setBorderColor(style == 1 ? kOutlineInUse : kOutlineNotInUse);
    f.Shadow(3).setBorderColor(style == 2 ? kOutlineInUse : kOutlineNotInUse);
}

void reportBar2(FrmCanvas& f, int v, const char* stats, const char* tip, const char* help)
{
    f.lStats.setCaption(text(stats) + num(v));
    f.lVal2.setToolTipText(text(tip) + num(v));
    f.lHelp.setCaption(text(help) + num(v));
}

// The texts come in the order status, help, tooltip, which differs from reportBar2's status,
// tooltip, help.
void reportBar3(FrmCanvas& f, int v, const char* stats, const char* help, const char* tip)
{
    f.lStats.setCaption(text(stats) + num(v));
    f.lHelp.setCaption(text(help) + num(v));
    f.lVal3.setToolTipText(text(tip) + num(v));
}

void offsetBar(FrmCanvas& f, int v, bool)
{
    // The bar value is narrowed to 16 bits and kept in tenths. For example, 15 shows as 1.5, and
    // the shapes multiply the raw 15 for their copies.
    DrawOffset = static_cast<std::int16_t>(v);
    f.lStats.setCaption(text("Offset : ") + tenths(v));
    f.lVal1.setToolTipText(text("Offset : ") + tenths(v));
    f.lHelp.setCaption(text("Click arrows to set Offset    Current Offset : ") + tenths(v));
}

void aspectBar(FrmCanvas& f, int v, bool)
{
    reportBar3(f, v, "Aspect : ", "Click arrows to set Aspect ratio   Current Aspect : ", "Aspect : ");
}

// A thumb drag changes nothing until the bar settles, and only then is the colour name updated.
void baseColourBar(FrmCanvas& f, int v, bool scrolling)
{
    // The thumb drag waits for the change.
    if (scrolling)
        return;
    BaseColorIndex = platform::CByte(v);
    f.ShowBaseColorName();
    f.lStats.setCaption(f.lColorVal.ToolTipText());
    f.lHelp.setCaption(f.lStats.Caption());
    f.lVal4.setToolTipText(f.lStats.Caption());
}

void status(FrmCanvas& f, bool on, const char* cleared, const char* checked)
{
    f.lStats.setCaption(QString::fromLatin1(on ? checked : cleared));
}

void offsetOutline(FrmCanvas& f, bool on)
{
    // The outline stays in use while the caller's option is on or the first option box is checked.
    f.Shadow(1).setBorderColor(on || f.ckVal.Value() == 1 ? kOutlineInUse : kOutlineNotInUse);
}

void widthKey(FrmCanvas& f, int keyCode) { f.StartWidthStep(keyCode); }

} // namespace engine::kit
