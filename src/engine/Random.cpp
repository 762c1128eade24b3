#include "engine/Random.h"

#include <random>

#include "engine/Shared.h"

namespace tricklet {

namespace {

/// The standard fixes this generator's output, but not that of its distributions, so we scale by hand.
struct Generator {
    std::mt19937 bits;
};

std::uint64_t Draw() { return Shared<Generator>().bits(); }

}  // namespace

void Random::Seed(std::uint32_t seed) { Shared<Generator>().bits.seed(seed); }

int Random::Int(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Draw() * span >> 32));
}

float Random::Float(float from, float to) {
    return static_cast<float>(from + (to - from) * (static_cast<double>(Draw()) / std::mt19937::max()));
}

}  // namespace tricklet
