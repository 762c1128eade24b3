/*
 * Takes fields off the front of a byte view, moving a position forward. The fixed-size reads all
 * end in ReadExactly, which holds the bounds check; blocks and texts build on a count read first.
 */
#include "sdk/records/NativeDataReader.h"

#include <bit>

namespace tricklet::HostSDK {

std::uint8_t NativeDataReader::ReadByte() { return ReadExactly(1)[0]; }

std::uint16_t NativeDataReader::ReadUShort() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }

std::int32_t NativeDataReader::ReadInt() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }

std::int64_t NativeDataReader::ReadLong() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }

float NativeDataReader::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

ByteView NativeDataReader::ReadExactly(std::size_t count) {
    // Checked before the position moves, so a failed read leaves it where it was.
    if (count > Remaining()) {
        throw RangeError("The data ends at byte {}, inside a field of {} at {}.", data_.size(), count,
                         position_);
    }
    position_ += count;
    return data_.subspan(position_ - count, count);
}

std::optional<ByteView> NativeDataReader::ReadBytes() {
    // With fewer than four bytes left this yields -1, so a missing count reads as null instead of
    // throwing.
    const std::int32_t count = ReadInt(-1);
    if (count < 0) return std::nullopt;
    // For a count too large, the position stays just behind the count, and the next field is read
    // from there.
    return static_cast<std::size_t>(count) <= Remaining() ? ReadExactly(count) : ByteView();
}

NullableText NativeDataReader::ReadString() {
    const std::optional<ByteView> block = ReadBytes();
    return block ? NullableText(DecodeUtf8(*block)) : std::nullopt;
}

std::uint64_t NativeDataReader::ReadLittleEndian(std::size_t byteCount) {
    const ByteView bytes = ReadExactly(byteCount);
    std::uint64_t value = 0;
    // Widened before shifting, as shifts reach 56 bits. The bytes 2C 01 00 00 give 44 + 256 = 300.
    for (std::size_t i = 0; i < byteCount; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

}  // namespace tricklet::HostSDK
