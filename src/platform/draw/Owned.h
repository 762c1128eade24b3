#pragma once

#include <memory>

namespace tricklet {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// Owns an object of a C library: `Owned<cairo_t, cairo_destroy>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace tricklet
