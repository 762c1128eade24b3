#pragma once

#include <cstdint>
#include <utility>

namespace tricklet {

/// The one random generator. The same seed gives the same draws on every machine.
namespace Random {

void Seed(std::uint32_t seed);
/// From `from` up to but not including `to`; `from` when there is no such number.
int Int(int from, int to);
/// From `from` to `to`, both included.
float Float(float from, float to);

/// A valid index of a list that is not empty.
template <class List>
int Index(const List& list) {
    return Int(0, static_cast<int>(list.size()));
}

/// One element; throws on an empty list.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Index(list));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
}

}  // namespace Random

}  // namespace tricklet
