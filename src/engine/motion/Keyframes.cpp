/*
 * Reads keys from an object labelled with times, or from an array that is spread evenly, leaving
 * their values unread for the caller to interpret. The result is in order of time and has at least
 * one key, which callers and Interpolate rely on.
 */
#include "engine/motion/Keyframes.h"

#include <charconv>

namespace tricklet {
namespace {

WrittenKey ReadTimedKey(std::string_view label, const FieldValue& value, float end, Ease ease) {
    const std::string_view when = label.substr(0, label.find(' '));
    float time = end;
    if (when != "end") {
        const auto [rest, error] = std::from_chars(when.data(), when.data() + when.size(), time);
        // The whole word must be a number, so "0.2s" is refused. from_chars also accepts "inf" and
        // "nan", hence the last test.
        if (error != std::errc() || rest != when.data() + when.size() || !std::isfinite(time)) {
            value.Fail(fmt::format("\"{}\" is not a time", when));
        }
    }
    if (when.size() == label.size()) return {time, ease, value};

    const std::string_view easeName = label.substr(when.size() + 1);
    const std::optional<Ease> named = ParseEase(easeName);
    if (!named) value.Fail(fmt::format("\"{}\" is not an ease", easeName));
    return {time, *named, value};
}

}  // namespace

std::vector<WrittenKey> ReadKeys(const FieldValue& value, float end, Ease ease) {
    std::vector<WrittenKey> keys;
    if (value.IsObject()) {
        for (const auto& [label, member] : value.Members())
            keys.push_back(ReadTimedKey(label, member, end, ease));
        std::ranges::stable_sort(keys, {}, &WrittenKey::time);
    } else {
        const std::vector<FieldValue> items = value.Items();
        // Three items up to 1 come at 0, 0.5 and 1. A single item would make this 0, so it is
        // raised to 1 and the item comes at 0.
        const float gaps = std::max(static_cast<float>(items.size()) - 1, 1.f);
        for (const FieldValue& item : items) {
            keys.push_back({end * (static_cast<float>(keys.size()) / gaps), ease, item});
        }
    }
    if (keys.empty()) value.Fail("at least one key is needed");
    return keys;
}

}  // namespace tricklet
