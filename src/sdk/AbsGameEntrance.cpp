/*
 * Splits a host's text at '#' into a GameInfo and passes it on to the derived class's StartGame.
 */
#include "sdk/AbsGameEntrance.h"

#include <charconv>

namespace tricklet::HostSDK {
namespace {

bool ParseWhole(std::string_view text, std::int64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached too, so "12x" is refused although 12 was read.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<GameInfo> GameInfo::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    // For "7#42", start goes 0, 2, 5 and stops past the size of 4. The <= gives "7#" an empty
    // second part, which then fails to parse.
    for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
        parts.push_back(text.substr(start, text.find('#', start) - start));
    }
    GameInfo info;
    if (parts.size() < 2 || !ParseWhole(parts[0], info.Map) || !ParseWhole(parts[1], info.Archive)) return {};
    if (parts.size() > 2) info.Param = parts[2];
    return info;
}

void AbsGameEntrance::StartGame(std::string_view text) {
    const std::optional<GameInfo> info = GameInfo::Parse(text);
    if (!info) Log::Error("Analyzed Game Info Error:{}", text);
    StartGame(info);
}

}  // namespace tricklet::HostSDK
