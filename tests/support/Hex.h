#pragma once

#include <random>
#include <string>

#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

/// The bytes of hexadecimal pairs; blanks are for the reader.
inline Bytes Hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

/// The bytes with a few of them changed, and sometimes cut short. They fill their allocation exactly, so that
/// a sanitizer sees a read past the end.
inline Bytes Damaged(Bytes bytes, std::mt19937& random) {
    for (auto changes = random() % 4; changes > 0; --changes) {
        const std::uint8_t values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, static_cast<std::uint8_t>(random())};
        bytes[random() % bytes.size()] = values[random() % std::size(values)];
    }
    const std::size_t kept = random() % 2 ? bytes.size() : random() % bytes.size();
    return Bytes(bytes.begin(), bytes.begin() + kept);
}

}  // namespace tricklet::HostSDK
