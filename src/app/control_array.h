#pragma once
// Control arrays: controls that share a name and are told apart by index
// (Shadow(21), HS1(3), opVert(0)). An index that was never created is
// refused with a run-time error.
#include "platform/control.h"
#include "platform/errors.h"

#include <map>
#include <memory>

template <class C>
class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    template <class... Args>
    C& create(int index, platform::Container& parent, Args&&... args)
    {
        auto c = std::make_unique<C>(parent, name_, std::forward<Args>(args)..., index);
        C& ref = *c;
        items_[index] = std::move(c);
        return ref;
    }

    C& operator()(int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end())
            platform::raise(platform::err::SubscriptOutOfRange);
        return *it->second;
    }

    bool exists(int index) const { return items_.count(index) != 0; }
    template <class F>
    void forEach(F&& f) const
    {
        for (const auto& [i, c] : items_)
            f(i, *c);
    }

private:
    QString name_;
    std::map<int, std::unique_ptr<C>> items_;
};
