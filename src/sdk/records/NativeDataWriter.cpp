/*
 * Appends fields to a growing byte buffer, lowest byte first; floats go out as the bits of an
 * integer.
 */
#include "sdk/records/NativeDataWriter.h"

#include <bit>

namespace tricklet::HostSDK {

// A negative value is sign-extended, and its low four bytes are kept: -1 becomes FF FF FF FF.
void NativeDataWriter::Write(std::int32_t value) { WriteLittleEndian(value, 4); }

void NativeDataWriter::Write(std::int64_t value) { WriteLittleEndian(value, 8); }

void NativeDataWriter::Write(float value) { Write(std::bit_cast<std::int32_t>(value)); }

void NativeDataWriter::WriteString(std::optional<std::string_view> text) {
    if (!text) return Write(-1);
    // Counts bytes, not characters, as the reader expects.
    Write(static_cast<std::int32_t>(text->size()));
    stream_.insert(stream_.end(), text->begin(), text->end());
}

void NativeDataWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) stream_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace tricklet::HostSDK
