#include "platform/forms.h"

#include "platform/errors.h"
#include "platform/form.h"

#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<FormSlotBase*>& formSlots()
{
    static std::vector<FormSlotBase*> s;
    return s;
}
std::vector<Form*>& retired()
{
    static std::vector<Form*> r;
    return r;
}
void deleteRetired()
{
    std::vector<Form*> doomed;
    doomed.swap(retired());
    for (Form* f : doomed)
        delete f;
}
bool g_sweepPending = false;
} // namespace

void registerFormSlot(FormSlotBase* slot)
{
    if (std::find(formSlots().begin(), formSlots().end(), slot) == formSlots().end())
        formSlots().push_back(slot);
}

void retireForm(Form* form)
{
    form->retiring();
    // Hidden as the model says, so that a change still to run for it (one
    // that waited for the pointer, say) does not show it again.
    form->Hide();
    retired().push_back(form);
    sweepRetiredFormsLater();
}

void sweepRetiredFormsLater()
{
    if (retired().empty() || g_sweepPending)
        return;
    g_sweepPending = true;
    QTimer::singleShot(0, [] {
        g_sweepPending = false;
        // Fired inside a nested event loop: some handler is still running, and
        // the boundary asks again when the outermost one returns.
        if (handlerDepth() == 0)
            deleteRetired();
    });
}

void unloadAllForms()
{
    for (FormSlotBase* s : formSlots())
        s->unload();
    deleteRetired();
}

} // namespace platform
