#pragma once

#include <string>

namespace tricklet {

/// An amount as a mantissa and a power of 1000, to be printed short: 1500 is "1.5K". Never negative.
class BigNum {
public:
    explicit BigNum(double value = 0, int unit = 0);

    double TempValue() const { return tempValue_; }
    int Unit() const { return unit_; }
    /// To three figures.
    std::string ToString() const;

    bool operator==(const BigNum&) const = default;

private:
    void FixValue();

    double tempValue_;
    int unit_;
};

/// The name of a power of 1000: "", "K", "M", "B", "T", then "aa" to "zz", where it stays.
std::string BigNumUnit(int unit);

namespace Extend {

inline BigNum ToBigNum(int value) { return BigNum(value); }

}  // namespace Extend

}  // namespace tricklet
