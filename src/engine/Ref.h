#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tricklet {

class Component;
class Node;
class Object;

/// A slot in the table of living objects, and which of the slot's tenants is meant.
struct ObjectId {
    std::uint32_t index = 0, generation = 0;

    /// Null once the object is gone.
    Object* Find() const;
    auto operator<=>(const ObjectId&) const = default;
};

namespace detail {
[[noreturn]] void ThrowMissing();
ObjectId IdOf(const Object* object);
ObjectId NodeIdOf(const Component* component);
}  // namespace detail

/// A handle to a node, component or service. It reads as none once its object is gone, and using it
/// then throws `Error` instead of crashing. A component converts to the handle of its node, so
/// whatever takes a `Ref<Node>` takes a piece, a picture or a label too.
template <class T>
class Ref {
    template <class U>
    static constexpr bool kIsNodeOf =
        std::conjunction_v<std::is_same<T, Node>, std::is_convertible<U*, const Component*>>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : id_(detail::IdOf(object)) {}

    template <class U>
    requires kIsNodeOf<U> Ref(U* component) : id_(detail::NodeIdOf(component)) {}

    template <class U>
    requires(!std::same_as<U, T> && (std::convertible_to<U*, T*> || kIsNodeOf<U>)) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when there is none. Don't keep the pointer.
    T* Get() const { return static_cast<T*>(id_.Find()); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowMissing();
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id_.Find() != nullptr; }

    /// The same object as a more derived class; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the object is gone, so it serves as a map key.
    ObjectId Id() const { return id_; }

    /// The same object, or both none. A component equals its own node.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        if constexpr (std::same_as<T, Node> != std::same_as<U, Node>) {
            return Ref<Node>(*this) == Ref<Node>(other);
        } else {
            return id_.Find() == other.Id().Find();
        }
    }

private:
    ObjectId id_;
};

}  // namespace tricklet
