/*
 * Holds small helpers that share no state: version comparison, colour parsing, file writing, curve
 * points and a timed move. The move is a routine that runs one step at a time and calls back only
 * on arrival; the others finish within the call.
 */
#include "framework/Utils.h"

#include <charconv>
#include <fstream>

#include "engine/Time.h"
#include "engine/ui/Layout.h"

namespace tricklet::Kestrel::Utils {
namespace {

/// Takes the first part off a dotted version.
int TakeVersionPart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    // The last part has no dot behind it, so the cut is limited to what is left. "1.10" leaves
    // "10", then nothing.
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    int number = 0;
    // `number` stays 0 when no digits lead the part or the value does not fit; "3b" reads as 3.
    std::from_chars(part.data(), part.data() + part.size(), number);
    return number;
}

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000}, {"grey", 0x808080},   {"red", 0xFF0000},     {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"magenta", 0xFF00FF}, {"cyan", 0x00FFFF},
    {"brown", 0xA52A2A}, {"orange", 0xFFA500}, {"purple", 0x800080},  {"lime", 0x00FF00},
};

}  // namespace

void ForceRebuildLayoutImmediate(Ref<Node> node) { Layouts::Rebuild(node); }

int CompareVersion(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return 0;
    // Runs until both texts are used up, so "1" equals "1.0", and "1.2" comes before "1.10"
    // because 2 is less than 10.
    while (!first.empty() || !second.empty()) {
        const int a = TakeVersionPart(first), b = TakeVersionPart(second);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

Color StringToColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || text.size() > 5) return Color::Parse(text).value_or(Color());
    std::string doubled = "#";
    // Writes each short digit twice: "#f80" becomes "#ff8800".
    for (const char digit : text.substr(1)) doubled.append(2, digit);
    return Color::Parse(doubled).value_or(Color());
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings write errors into the stream's state, so this one check covers opening
    // and writing.
    if (!(file << text << std::flush)) throw Error("{} could not be written", path.string());
}

std::vector<Vec2> BezierCurveWithThree(Vec2 p1, Vec2 p2, Vec2 p3, int count) {
    std::vector<Vec2> points{p1};
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // At `t` 0.5, the points (0,0), (1,2), (2,0) give (1,1), halfway between (0.5,1) and
        // (1.5,1).
        points.push_back(Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t));
    }
    return points;
}

Routine MoveToCoroutine(Ref<Node> object, Ref<Node> target, float seconds, Callback<> done) {
    if (!IsLive(object) || !IsLive(target)) co_return;
    const Vec2 start = object->Position();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::kStep) {
        object->SetPosition(Lerp(start, target->Position(), elapsed / seconds));
        co_yield NextStep{};
        // Either node may have been destroyed while the routine was waiting.
        if (!IsLive(object) || !IsLive(target)) co_return;
    }
    // The loop stops short of the full time, so this lands exactly. With `seconds` 0 it is the
    // whole move.
    object->SetPosition(target->Position());
    done();
}

}  // namespace tricklet::Kestrel::Utils
