#pragma once

#include <deque>

#include "engine/assets/Template.h"

namespace tricklet {

/// Reuses the copies of one template. It never shows, hides or moves them.
template <class T>
class OptionsPool {
public:
    OptionsPool() = default;
    explicit OptionsPool(Template obj) : obj_(std::move(obj)) {}

    /// The item that has been idle longest, or a new one backstage.
    Ref<T> PopOne() {
        while (!queue_.empty()) {
            const Ref<T> item = queue_.front();
            queue_.pop_front();
            if (IsLive(item)) return item;
        }
        return obj_.Instantiate<T>();
    }

    void PushOne(Ref<T> item) { queue_.push_back(item); }

private:
    Template obj_;
    std::deque<Ref<T>> queue_;
};

/// As a template field, a pool is its template.
template <class T>
void Read(const FieldValue& value, OptionsPool<T>& out) {
    Template obj;
    Read(value, obj);
    out = OptionsPool<T>(std::move(obj));
}

}  // namespace tricklet
