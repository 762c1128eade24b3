/*
 * Reads and writes the fields of a record as plain bytes. Integers take four bytes, lowest first;
 * floats travel as the integer with the same bits, and a text is its length followed by its bytes.
 */
#include "host/Wire.h"

#include <algorithm>
#include <bit>

namespace tricklet::Host {

// When fewer than `count` bytes are left, it returns none and drops the rest, so a cut-off field
// is not half read and every later read comes up empty too.
ByteView WireReader::Take(std::size_t count) {
    const ByteView taken = count <= rest_.size() ? rest_.first(count) : ByteView();
    rest_ = rest_.subspan(std::min(count, rest_.size()));
    return taken;
}

bool WireReader::Flag() {
    const ByteView byte = Take(1);
    return !byte.empty() && byte[0] != 0;
}

std::int32_t WireReader::Int() {
    std::uint32_t value = 0;
    int shift = 0;
    // The bytes 2C 01 00 00 give 44 + (1 << 8) = 300.
    for (const std::uint32_t byte : Take(4)) {
        value |= byte << shift;
        shift += 8;
    }
    return static_cast<std::int32_t>(value);
}

float WireReader::Float() { return std::bit_cast<float>(Int()); }

std::string WireReader::Text() {
    // A null text has length -1, which is raised to 0 here.
    const ByteView text = Take(std::max(Int(), 0));
    return {text.begin(), text.end()};
}

std::size_t WireReader::Count() {
    const std::size_t count = std::max(Int(), 0);
    return std::min(count, rest_.size());
}

WireWriter& WireWriter::Flag(bool value) {
    bytes_.push_back(value);
    return *this;
}

WireWriter& WireWriter::Int(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

WireWriter& WireWriter::Float(float value) { return Int(std::bit_cast<std::int32_t>(value)); }

WireWriter& WireWriter::Text(const std::optional<std::string>& text) {
    // Length -1 keeps null apart from an empty text, whose length is 0.
    if (!text) return Int(-1);
    Int(static_cast<std::int32_t>(text->size()));
    bytes_.insert(bytes_.end(), text->begin(), text->end());
    return *this;
}

}  // namespace tricklet::Host
