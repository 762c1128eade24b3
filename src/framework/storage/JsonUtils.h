#pragma once

#include "framework/storage/JsonFields.h"

/// Records (see `JsonFields`), and lists and maps of them, as compact JSON text.
namespace tricklet::Kestrel::JsonUtils {

template <class T>
std::string ToJson(const T& value) {
    return JsonFields::Encode(value).ToString();
}

/// None for an empty text or "null", and, with a warning, for a text that is no `T` at all.
template <class T>
std::optional<T> ToObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto json = Json::Parse(text);
    T value{};
    if (!json || !JsonFields::DecodeOrWarn(*json, value, "the whole text")) return std::nullopt;
    return value;
}

}  // namespace tricklet::Kestrel::JsonUtils
