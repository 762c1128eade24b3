#pragma once

#include <deque>

#include "engine/assets/Template.h"

namespace tricklet::Kestrel {

/// Spare copies of one template. The pool never shows, hides or moves an item: its user does.
template <class T>
class ObjPool {
public:
    ObjPool() = default;
    explicit ObjPool(Template obj) : obj_(std::move(obj)) {}

    /// The items that wait in the pool.
    int Count() const { return static_cast<int>(queue_.size()); }

    /// The item that was returned first, or else a new one without a parent.
    Ref<T> PopOne() {
        std::erase_if(queue_, [](Ref<T> item) { return !IsLive(item); });
        if (queue_.empty()) return obj_.Instantiate<T>();
        const Ref<T> item = queue_.front();
        queue_.pop_front();
        return item;
    }
    void PushOne(Ref<T> item) { queue_.push_back(item); }
    /// Forgets the waiting items and leaves them as they are.
    void Dispose() { queue_.clear(); }

private:
    Template obj_;
    std::deque<Ref<T>> queue_;
};

}  // namespace tricklet::Kestrel
