#pragma once

#include <memory>

namespace tricklet {

namespace detail {
/// Hands an instance to the running engine, which destroys it and nulls `*slot` when it ends.
void KeepShared(std::shared_ptr<void> instance, void** slot);
}  // namespace detail

/// The one instance of `T`: made on first use and destroyed with the engine, so that a new engine in
/// the same process starts afresh. If `T` has a public `OnCreated()`, it runs right after
/// construction, when virtual calls work and `Shared<T>()` already answers.
///
///     static Store& I() { return Shared<Store>(); }
///
/// Destructors run in no useful order and must not use other shared instances.
template <class T>
T& Shared() {
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one place that may have one.
    static void* slot = nullptr;
    if (!slot) {
        auto instance = std::make_shared<T>();
        detail::KeepShared(instance, &slot);
        slot = instance.get();
        if constexpr (requires { instance->OnCreated(); }) instance->OnCreated();
    }
    return *static_cast<T*>(slot);
}

}  // namespace tricklet
