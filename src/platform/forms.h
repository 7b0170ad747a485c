#pragma once
// The one instance of each window: created, and loaded, the first time any
// code refers to it; unloading puts it back to its design state (the next
// reference creates and loads it again).
#include <memory>

namespace platform {

class Form;

class FormSlotBase {
public:
    virtual ~FormSlotBase() = default;
    virtual void unload() = 0;
};

void registerFormSlot(FormSlotBase* slot);
// Hides the window now and deletes it once no handler of it can still run:
// from the event loop, when no handler is on the stack (a handler that lets
// pending events run keeps its window alive until it has returned).
void retireForm(Form* form);
// Asks the event loop to delete the retired windows when it next finds no
// handler running; the event boundary calls it as its outermost handler returns.
void sweepRetiredFormsLater();
// Deletes every window now (tests between cases, and the program's end).
void unloadAllForms();

template <class F>
class FormSlot final : public FormSlotBase {
public:
    F& get()
    {
        if (!inst_) {
            inst_ = new F();
            registerFormSlot(this);
            inst_->load();
        }
        return *inst_;
    }
    bool loaded() const { return inst_ != nullptr; }
    void unload() override
    {
        if (F* f = inst_) {
            inst_ = nullptr;
            retireForm(f);
        }
    }

private:
    F* inst_ = nullptr;
};

// The one slot of window class F for the whole program.
template <class F>
FormSlot<F>& formSlot()
{
    static FormSlot<F> slot;
    return slot;
}

} // namespace platform
