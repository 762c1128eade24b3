#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "framework/storage/Json.h"

namespace tricklet::Kestrel {

/// A record lists its stored members once, for reading and for writing:
///
///     void Bind(JsonFields& f) { f("isOpen", isOpen)("details", details); }
///
/// A member may be a flag, number, enumeration, text or record, or an optional, vector, set or map of
/// those. Reading leaves a member alone when the text lacks it or holds null, and also, with a
/// warning, when it holds the wrong kind of value.
class JsonFields {
public:
    template <class T>
    JsonFields& operator()(std::string_view name, T& member) {
        if (!source_) {
            written_.push_back({std::string(name), Encode(member)});
        } else if (const Json* value = source_->Find(name)) {
            DecodeOrWarn(*value, member, name);
        }
        return *this;
    }

    template <class T>
    static Json Encode(const T& in) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::string>) {
            return {in};
        } else if constexpr (std::same_as<T, float>) {
            return {Widen(in)};
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            return {static_cast<std::int64_t>(in)};
        } else if constexpr (kIsOptional<T>) {
            return in ? Encode(*in) : Json();
        } else if constexpr (kIsMap<T>) {
            Json::Members members;
            for (const auto& [key, value] : in) members.push_back({*Encode(key).AsText(), Encode(value)});
            return {std::move(members)};
        } else if constexpr (std::ranges::range<T>) {
            Json::Items items;
            for (const typename T::value_type& item : in) items.push_back(Encode(item));
            return {std::move(items)};
        } else {
            JsonFields fields(nullptr);
            const_cast<T&>(in).Bind(fields);  // writing changes nothing
            return {std::move(fields.written_)};
        }
    }

    /// False, with `out` untouched, for null and for the wrong kind of value; `name` is for the warning.
    template <class T>
    static bool DecodeOrWarn(const Json& json, T& out, std::string_view name) {
        if (Decode(json, out, name)) return true;
        if (!json.IsNull()) WarnOfMismatch(json, name);
        return false;
    }

private:
    template <class T>
    static constexpr bool kIsOptional = requires(T value) {
        value.has_value();
    };
    template <class T>
    static constexpr bool kIsMap = requires {
        typename T::mapped_type;
    };

    explicit JsonFields(const Json* source) : source_(source) {}
    /// The double that prints as the float does: 0.1, not 0.10000000149.
    static double Widen(float number);
    static void WarnOfMismatch(const Json& json, std::string_view name);

    template <class T, class Value>
    static bool Assign(T& out, const std::optional<Value>& value) {
        if (value) out = static_cast<T>(*value);
        return value.has_value();
    }

    template <class T>
    static bool Decode(const Json& json, T& out, std::string_view name) {
        if constexpr (std::same_as<T, bool>) {
            return Assign(out, json.AsBool());
        } else if constexpr (std::same_as<T, std::string>) {
            return Assign(out, json.AsText());
        } else if constexpr (std::floating_point<T>) {
            return Assign(out, json.AsNumber());
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            const auto number = json.AsInteger();
            return number && std::in_range<std::conditional_t<std::is_enum_v<T>, int, T>>(*number) &&
                   Assign(out, number);
        } else if constexpr (kIsOptional<T>) {
            typename T::value_type value{};
            if (!Decode(json, value, name)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (kIsMap<T>) {
            return DecodeMap(json, out, name);
        } else if constexpr (std::ranges::range<T>) {
            return DecodeList(json, out, name);
        } else {
            if (!std::holds_alternative<Json::Members>(json.value)) return false;
            JsonFields fields(&json);
            out.Bind(fields);
            return true;
        }
    }

    template <class Map>
    static bool DecodeMap(const Json& json, Map& out, std::string_view name) {
        const auto* members = std::get_if<Json::Members>(&json.value);
        if (!members) return false;
        out.clear();
        for (const Json::Member& member : *members) {
            typename Map::key_type key{};
            typename Map::mapped_type value{};
            if (DecodeOrWarn(Json{member.name}, key, name) && DecodeOrWarn(member.value, value, name)) {
                out[key] = std::move(value);
            }
        }
        return true;
    }

    template <class List>
    static bool DecodeList(const Json& json, List& out, std::string_view name) {
        const auto* items = std::get_if<Json::Items>(&json.value);
        if (!items) return false;
        out.clear();
        for (const Json& item : *items) {
            typename List::value_type value{};
            // A list of optionals keeps its gaps; any other list closes them.
            if (DecodeOrWarn(item, value, name) || kIsOptional<decltype(value)>)
                out.insert(out.end(), std::move(value));
        }
        return true;
    }

    const Json* source_;
    Json::Members written_;
};

}  // namespace tricklet::Kestrel
