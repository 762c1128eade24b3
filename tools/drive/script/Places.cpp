/*
 * Turns a word of a script into a point on the screen. A pair of numbers at the end of the word is
 * cut off first; what stands before it is resolved by itself, and the pair is added as an offset.
 * Locate only finds the point, while Aim builds on it and throws where a finger has nothing to
 * reach.
 */
#include "drive/script/Places.h"

#include "drive/script/Values.h"
#include "drive/script/Words.h"
#include "drive/session/Screens.h"
#include "engine/Scene.h"

namespace tricklet::Drive {
namespace {

constexpr Vec2 kReferenceScreen{1080, 1920};

/// Cuts "40,-100", with the sign before it, off the end of the word.
std::optional<Vec2> TakePair(std::string_view& word) {
    const std::size_t comma = word.rfind(',');
    if (comma == word.npos || comma == 0) return {};
    // In `$road+40,0` the scan stops at the `+`, so x reads `+40` and the word becomes `$road`. In
    // `40,-100` there is nothing to stop at, so the word ends up empty, which marks a bare point.
    std::size_t start = word.find_last_not_of("0123456789.", comma - 1);
    if (start == word.npos) start = 0;
    const auto x = ToNumber(word.substr(start, comma - start)), y = ToNumber(word.substr(comma + 1));
    if (!x || !y) return {};
    word = word.substr(0, start);
    if (word.ends_with('+')) word.remove_suffix(1);  // as in "+-40,0"
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

Place Place::Locate(std::string_view word, Units units) {
    const Scene& scene = Scene::I();
    const bool scaled = units == Units::Reference;
    if (const auto pair = TakePair(word)) {
        if (word.empty()) {
            const Vec2 screen = scene.ScreenSize();
            const Vec2 stretch{screen.x / kReferenceScreen.x, screen.y / kReferenceScreen.y};
            // In reference units 540,960 becomes 360,640 on a screen of 720 by 1280.
            return {.point = scaled ? *pair * stretch : *pair};
        }
        // The shorter word may end in a pair of its own, so offsets add up. Each call drops a
        // comma, which ends the recursion.
        Place place = Locate(word, units);
        place.point += scaled ? *pair * scene.Canvas().Scale() : *pair;
        return place;
    }
    const Value value = Evaluate(word);
    if (const auto* point = std::get_if<Vec2>(&value)) return {.point = *point};
    const Ref<Node> node = AsNode(value);
    return {node, Screens::CentreOf(*node)};
}

Place Place::Aim(std::string_view word, Units units) {
    const Place place = Locate(word, units);
    if (place.node) {
        // Clipping is asked about only at the node's own centre; with an offset the node must be
        // present and the point on the screen.
        const bool moved = place.point != Screens::CentreOf(*place.node);
        if (!Screens::IsPresent(*place.node) || (!moved && Screens::IsClipped(*place.node, place.point))) {
            throw Absent("{} is hidden", word);
        }
    }
    if (!Screens::IsOnScreen(place.point))
        throw Absent("{} is off the screen, at {}", word, AsText(place.point));
    return place;
}

}  // namespace tricklet::Drive
