/*
 * Reads and writes the saved heart stock and its clock, and bounds or checks each number on its
 * way in.
 */
#include "modes/detective/PrefsData.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tricklet::Detective {

bool PrefsData::IsShowClickGuide() const { return Store::I().GetInt(Key("show_click_guide"), 1) == 1; }

int PrefsData::GetGlobalHeart() const { return std::max(0, Store::I().GetInt(Key("global_heart"))); }

int PrefsData::AddGlobalHeart(int delta) {
    // A stock saved out of all reason still takes a reward without overflowing.
    const std::int64_t sum = std::int64_t{GetGlobalHeart()} + delta;
    // Taking 1 from an empty stock leaves 0, and that bounded number is both saved and returned.
    const int stock = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Store::I().SetInt(Key("global_heart"), stock);
    return stock;
}

std::int64_t PrefsData::GetGlobalHeartLastTime() const {
    const std::string text = Store::I().GetString(Key("global_heart_last_time"), "0");
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text must be one number that is not negative: "12x" reads as 0, which Hearts
    // counts as time since 1970, enough to earn many hearts.
    if (error != std::errc{} || end != text.data() + text.size() || time < 0) return 0;
    return time;
}

void PrefsData::UpGlobalHeartLastTime(std::int64_t time) {
    Store::I().SetString(Key("global_heart_last_time"), std::to_string(time));
}

}  // namespace tricklet::Detective
