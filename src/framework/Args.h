#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Ref.h"

namespace tricklet::Kestrel {

class Args;

/// A value of any type, or none: one argument, or the answer to a query. Every kind of text is kept
/// as `std::string`, a `double` as `float`, a pointer to an object as its `Ref`, and an optional as
/// what it holds.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    Arg(std::nullopt_t) {}
    template <class T>
    Arg(std::optional<T> value) : Arg(value ? Arg(std::move(*value)) : Arg()) {}

    template <class T>
    requires(!std::same_as<T, Arg> && !std::same_as<T, Args>) Arg(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            value_ = std::string(std::move(value));
        } else if constexpr (std::same_as<T, double>) {
            value_ = static_cast<float>(value);
        } else if constexpr (std::convertible_to<T, const Object*>) {
            value_ = Ref<std::remove_pointer_t<T>>(value);
        } else {
            if constexpr (std::is_enum_v<T> || std::same_as<T, int>) number_ = static_cast<int>(value);
            value_ = std::move(value);
        }
    }

    bool HasValue() const { return value_.has_value(); }

    /// None when it holds no `T`. Integers and enumerations read as each other, and as `float`.
    template <class T>
    std::optional<T> Find() const {
        if (const T* exact = std::any_cast<T>(&value_)) return *exact;
        if constexpr (std::is_enum_v<T> || std::same_as<T, int> || std::same_as<T, float>) {
            if (number_) return static_cast<T>(*number_);
        }
        return std::nullopt;
    }

    /// Throws an `Error` that names both types when it holds no `T`.
    template <class T>
    T Get() const {
        auto found = Find<T>();
        if (!found) FailAs(typeid(T), "the value");
        return std::move(*found);
    }

private:
    friend class Args;
    [[noreturn]] void FailAs(const std::type_info& wanted, std::string_view what) const;

    std::any value_;
    std::optional<int> number_;
};

/// The arguments of a show, a command or a message: `{false, 3, "fool"}`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> values) : values_(values) {}

    int Count() const { return static_cast<int>(values_.size()); }
    bool IsEmpty() const { return values_.empty(); }
    void Add(Arg value) { values_.push_back(std::move(value)); }
    /// An argument that was not given has no value.
    const Arg& operator[](int index) const;

    /// None when the argument is missing or is no `T`.
    template <class T>
    std::optional<T> Find(int index) const {
        return (*this)[index].Find<T>();
    }

    /// Throws an `Error` that says which argument, and what it is instead.
    template <class T>
    T Get(int index) const {
        auto found = Find<T>(index);
        if (!found) (*this)[index].FailAs(typeid(T), "argument " + std::to_string(index));
        return std::move(*found);
    }

private:
    std::vector<Arg> values_;
};

/// The number of a command or query, given as an integer or as the receiver's own enumeration.
struct CommandId {
    template <class T>
    requires std::is_enum_v<T> || std::same_as<T, int> CommandId(T id) : value(static_cast<int>(id)) {}

    int value;
};

}  // namespace tricklet::Kestrel
