#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tricklet::Host {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// What a posted or pushed message holds.
enum class DataType : std::uint8_t { Text = 1, Raw = 2, Nothing = 3, Record = 4 };

/// Reads a record's little-endian fields. It cannot fail, since no error may cross the C border: past the
/// end everything reads as zero or empty.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest_(bytes) {}

    bool Flag();
    std::int32_t Int();
    float Float();
    /// A null text reads as empty.
    std::string Text();
    /// The length of a list: 0 for a null one, and never more than the remaining bytes could hold.
    std::size_t Count();

private:
    ByteView Take(std::size_t count);

    ByteView rest_;
};

/// Writes a record's fields.
class WireWriter {
public:
    WireWriter& Flag(bool value);
    WireWriter& Int(std::int32_t value);
    WireWriter& Float(float value);
    WireWriter& Text(const std::optional<std::string>& text);

    Bytes Finish() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace tricklet::Host
