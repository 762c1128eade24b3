/*
 * Brings every amount into one normal form on construction, so that printing only has to round the
 * mantissa and append the unit's name.
 */
#include "shop/goods/BigNum.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace tricklet {
namespace {

/// A half goes to the even neighbour.
double Round(double value, int decimals) {
    const double factor = std::pow(10, decimals);
    return std::nearbyint(value * factor) / factor;
}

}  // namespace

BigNum::BigNum(double value, int unit) : tempValue_(value), unit_(std::max(unit, 0)) { FixValue(); }

void BigNum::FixValue() {
    if (tempValue_ <= 0) {
        tempValue_ = 0;
        return;
    }
    // 1500000 takes two turns and becomes 1.5 with unit 2. Infinity would stay above 1000 for
    // ever, hence the second condition.
    for (; tempValue_ >= 1000 && std::isfinite(tempValue_); ++unit_) tempValue_ /= 1000;
    // The other way round, 0.5 with unit 1 becomes 500 with unit 0. Below unit 0 there is nothing
    // to borrow from, so a fraction stays.
    for (; tempValue_ < 1 && unit_ > 0; --unit_) tempValue_ *= 1000;
    tempValue_ = Round(tempValue_, 6);
}

std::string BigNum::ToString() const {
    const int decimals = tempValue_ >= 100 ? 0 : tempValue_ >= 10 ? 1 : 2;
    return fmt::format("{:g}{}", Round(tempValue_, decimals), BigNumUnit(unit_));
}

std::string BigNumUnit(int unit) {
    constexpr std::array kNamed{"", "K", "M", "B", "T"};
    constexpr int kLetters = 26;
    if (unit < std::ssize(kNamed)) return kNamed.at(unit);
    // Unit 5 gives index 0, "aa"; unit 31 gives 26, "ba".
    const int index = std::min<int>(unit - kNamed.size(), kLetters * kLetters - 1);
    return {static_cast<char>('a' + index / kLetters), static_cast<char>('a' + index % kLetters)};
}

}  // namespace tricklet
