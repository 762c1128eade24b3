#include "framework/storage/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tricklet::Kestrel {
namespace {

using Library = nlohmann::ordered_json;

/// Converting recurses, and the text comes from outside.
constexpr int kMaxDepth = 64;

Json FromLibrary(const Library& source) {
    if (source.is_boolean()) return {source.get<bool>()};
    if (source.is_string()) return {source.get<std::string>()};
    if (source.is_number()) {
        const bool fits =
            source.is_number_integer() &&
            (!source.is_number_unsigned() || std::in_range<std::int64_t>(source.get<std::uint64_t>()));
        return fits ? Json{source.get<std::int64_t>()} : Json{source.get<double>()};
    }
    if (source.is_array()) {
        Json::Items items;
        for (const Library& item : source) items.push_back(FromLibrary(item));
        return {std::move(items)};
    }
    if (source.is_object()) {
        Json::Members members;
        for (const auto& [name, member] : source.items()) members.push_back({name, FromLibrary(member)});
        return {std::move(members)};
    }
    return {};
}

struct ToLibrary {
    Library operator()(std::monostate) const { return nullptr; }
    Library operator()(const auto& plain) const { return plain; }
    Library operator()(const Json::Items& items) const {
        Library array = Library::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value));
        return array;
    }
    Library operator()(const Json::Members& members) const {
        Library object = Library::object();
        for (const auto& [name, member] : members) object[name] = std::visit(*this, member.value);
        return object;
    }
};

bool EqualButForCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Library::parse_event_t, Library&) {
        if (depth > kMaxDepth) throw Error("it is nested too deeply");
        return true;
    };
    try {
        return FromLibrary(Library::parse(text, limitDepth, true, true));
    } catch (const std::exception& error) {
        Log::Warning("malformed JSON is ignored: {}", error.what());
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    return std::visit(ToLibrary(), value).dump(-1, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const auto* members = std::get_if<Members>(&value);
    if (!members) return nullptr;
    auto found = std::ranges::find(*members, name, &Member::name);
    if (found == members->end()) {
        found =
            std::ranges::find_if(*members, [&](const Member& m) { return EqualButForCase(m.name, name); });
    }
    return found != members->end() ? &found->value : nullptr;
}

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (EqualButForCase(*text, "true")) return true;
        if (EqualButForCase(*text, "false")) return false;
    }
    if (const auto number = AsNumber()) return *number != 0;
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    const auto number = AsNumber();
    if (!number || *number != std::trunc(*number) || std::abs(*number) > 0x1p53) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> Json::AsNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        double number = 0;
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, number);
        if (error == std::errc() && stop == end && std::isfinite(number)) return number;
    }
    return std::nullopt;
}

std::optional<std::string> Json::AsText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (AsBool()) return ToString();  // a flag or a number
    return std::nullopt;
}

}  // namespace tricklet::Kestrel
