#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "framework/storage/TimeText.h"

namespace tricklet::Kestrel::Utils {

/// Lays the node out now, rather than at the end of the step.
void ForceRebuildLayoutImmediate(Ref<Node> node);

/// The `T` of the front node under a screen point that has one.
template <class T>
Ref<T> UiHitted(Vec2 screenPoint) {
    for (const Ref<Node> node : Raycast(screenPoint)) {
        if (const Ref<T> found = node->Get<T>()) return found;
    }
    return {};
}

/// 1, 0 or -1 as the first of two dotted versions is later, the same or earlier. Missing parts and
/// parts that are no number count as 0; an empty text equals every version.
int CompareVersion(std::string_view first, std::string_view second);
/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red"; white for anything else.
Color StringToColor(std::string_view text);
/// Replaces the file. Throws when that fails.
void WriteFile(const std::filesystem::path& path, std::string_view text);

/// `count` + 1 points of a quadratic curve, from `p1` to `p3`.
std::vector<Vec2> BezierCurveWithThree(Vec2 p1, Vec2 p2, Vec2 p3, int count);
/// Moves a node onto a target, which may move meanwhile. Ends silently when either is destroyed.
Routine MoveToCoroutine(Ref<Node> object, Ref<Node> target, float seconds, Callback<> done);

// Random draws. A range runs from `first` up to but not including `count`.

/// Another number than `last`, if the range has one.
int RandomNum(int last, int count, int first = 0);
/// A number that is not in `used`, if the range has one left. It is added to `used`.
int RandomNum(std::set<int>& used, int count, int first = 0);
int RandomNum(std::vector<int>& used, int count, int first = 0);
/// `wanted` different numbers from 0 that are not in `used`, and are added to it; fewer when the range
/// runs out. `repeat` makes no difference.
std::vector<int> RandomNum(std::set<int>& used, int wanted, int count, bool repeat);
std::vector<int> RandomNum(int wanted, int count, bool repeat);

/// An id, with chances in proportion to the weights, which are replaced by their running sums.
/// Throws when the lengths differ.
int GetRandomByWeightAbsolutely(std::span<const int> ids, std::span<int> weights);
/// The id whose weight plus a random score is highest, so weights only lean the draw; -1 for no ids.
int GetRandomByWeight(std::span<const int> ids, std::span<const int> weights);
/// The same with a bonus for `preferred` ids. Without weights all weigh 10; no ids give an empty text.
std::string GetRandomByWeight(std::span<const std::string> ids, std::span<const int> weights,
                              std::span<const std::string> preferred);

}  // namespace tricklet::Kestrel::Utils
