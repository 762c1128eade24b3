#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"

namespace tricklet {

/// A function with an owner: `{this, &Level_9::Init}` or `{this, [this] { ... }}`. Calling it does
/// nothing when it is empty or its owner is gone, and an exception from it is logged.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<Object> owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return function_ && IsLive(owner_); }
    Ref<Object> Owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = function_;  // it may replace this very callback
        Guarded([&] { function(args...); });
    }

private:
    Ref<Object> owner_;
    std::function<void(Args...)> function_;
};

/// An event with any number of listeners, called in the order they connected. A listener leaves by
/// itself when its owner is gone.
template <class... Args>
class Signal {
public:
    void Connect(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other; });
        listeners_.push_back(std::move(listener));
    }
    /// `button->onClick.Connect(this, &PlayPanel::BackBtnClick)`, or a lambda.
    template <class Owner, class Function>
    void Connect(Owner owner, Function function) {
        Connect(Callback<Args...>(owner, std::move(function)));
    }
    void Disconnect(Ref<Object> owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.Owner() == owner; });
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const auto& listener) { return bool(listener); });
    }

    /// Calls those who were connected when the call began.
    void operator()(Args... args) const {
        if (listeners_.empty()) return;
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace tricklet
