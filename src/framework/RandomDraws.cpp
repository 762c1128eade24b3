/*
 * Draws numbers that have not come up yet, and picks ids by weight. The number draws share one
 * step, which lists what is left of a range and picks from it; the overloads differ in how they
 * record the result and what they give when nothing is left. The weighted draws either search
 * running sums or let the weights compete with luck added. Memory between calls lives in the
 * caller's `used` collection.
 */
#include <algorithm>
#include <numeric>

#include "engine/Random.h"
#include "framework/Utils.h"

namespace tricklet::Kestrel::Utils {
namespace {

constexpr int kDefaultWeight = 10;
/// A preferred id's bonus, as a share of all the weights.
constexpr float kPreference = 0.3f;

/// Draws among what is left rather than trying again, so it ends even when nothing is.
std::optional<int> DrawUnused(const std::set<int>& used, int count, int first) {
    // With `first` 1, `count` 4 and 2 used, this holds 1 and 3.
    std::vector<int> unused;
    for (int number = first; number < count; ++number) {
        if (!used.contains(number)) unused.push_back(number);
    }
    return unused.empty() ? std::nullopt : std::optional(Random::Pick(unused));
}

void RequireWeightForEach(std::size_t ids, std::size_t weights) {
    if (ids != weights) throw Error("id,权重 不匹配!");
}

/// The index with the highest weight plus luck. `luck` gets the index and the sum of all weights.
std::size_t HighestScore(std::span<const int> weights, const std::function<int(std::size_t, int)>& luck) {
    // Each weight counts one more, so that a weight of 0 has a chance too.
    const int total = std::accumulate(weights.begin(), weights.end(), static_cast<int>(weights.size()));
    std::vector<int> scores;
    for (std::size_t i = 0; i < weights.size(); ++i) scores.push_back(weights[i] + luck(i, total));
    return std::ranges::max_element(scores) - scores.begin();
}

}  // namespace

// A range that offers nothing but `last` gives `first`: with 0 to 1 and `last` 0, the answer is 0
// again.
int RandomNum(int last, int count, int first) { return DrawUnused({last}, count, first).value_or(first); }

int RandomNum(std::set<int>& used, int count, int first) {
    const auto unused = DrawUnused(used, count, first);
    // Once the range is used up, a number may repeat. `insert` then adds nothing, but still points
    // at the equal element, so the result is right either way.
    return *used.insert(unused ? *unused : Random::Int(first, count)).first;
}

int RandomNum(std::vector<int>& used, int count, int first) {
    std::set<int> usedSet(used.begin(), used.end());
    const int number = RandomNum(usedSet, count, first);
    // A repeat from a used-up range is not listed a second time.
    if (std::ranges::count(used, number) == 0) used.push_back(number);
    return number;
}

std::vector<int> RandomNum(std::set<int>& used, int wanted, int count, bool) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < wanted) {
        const auto number = DrawUnused(used, count, 0);
        // With 5 wanted, `count` 3 and 1 used, the draws end after 0 and 2.
        if (!number) break;
        used.insert(*number);
        drawn.push_back(*number);
    }
    return drawn;
}

std::vector<int> RandomNum(int wanted, int count, bool repeat) {
    std::set<int> used;
    return RandomNum(used, wanted, count, repeat);
}

int GetRandomByWeightAbsolutely(std::span<const int> ids, std::span<int> weights) {
    RequireWeightForEach(ids.size(), weights.size());
    if (ids.empty()) throw Error("there is no id to draw");
    // Weights 1, 3, 6 become 1, 4, 10. A draw of 4 takes the third id, whose sum is the first
    // above 4. Pass fresh weights for each call, since these are overwritten.
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    const int draw = Random::Int(0, weights.back());
    const auto hit = std::ranges::find_if(weights, [&](int sum) { return sum > draw; });
    return hit != weights.end() ? ids[hit - weights.begin()] : ids.back();
}

int GetRandomByWeight(std::span<const int> ids, std::span<const int> weights) {
    if (ids.size() <= 1) return ids.empty() ? -1 : ids.front();
    RequireWeightForEach(ids.size(), weights.size());
    // Weights 10 and 0 give a total of 12. Luck of 3 and 11 makes scores of 13 and 11, so the
    // first id wins.
    return ids[HighestScore(weights, [](std::size_t, int total) { return Random::Int(0, total); })];
}

std::string GetRandomByWeight(std::span<const std::string> ids, std::span<const int> weights,
                              std::span<const std::string> preferred) {
    if (ids.size() <= 1) return ids.empty() ? "" : ids.front();
    // Declared out here because `weights` may come to view it until the draw is done.
    const std::vector<int> even(ids.size(), kDefaultWeight);
    if (weights.empty()) weights = even;
    RequireWeightForEach(ids.size(), weights.size());
    return ids[HighestScore(weights, [&](std::size_t i, int total) {
        const float bonus = std::ranges::count(preferred, ids[i]) > 0 ? kPreference : 0;
        // Three even ids total 33. At a random 0.5, a plain id gains 16 and a preferred one 26.
        return static_cast<int>((Random::Float(0, 1) + bonus) * static_cast<float>(total));
    })];
}

}  // namespace tricklet::Kestrel::Utils
