#pragma once

#include <utility>

namespace tricklet::SetPropertyUtilityExt {

/// Stores `value`, and answers whether that changed anything.
template <class T>
bool SetClass(T& current, T value) {
    if (current == value) return false;
    current = std::move(value);
    return true;
}

}  // namespace tricklet::SetPropertyUtilityExt
