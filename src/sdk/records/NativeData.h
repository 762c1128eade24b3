#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tricklet::HostSDK {

class NativeDataReader;
class NativeDataWriter;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A text that may be null, which the wire tells from an empty one.
using NullableText = std::optional<std::string>;

// A native record is its fields in a fixed order, little-endian, with no header, tags or names.

template <class T>
concept INativeDataReader = std::default_initializable<T> && requires(T& record, NativeDataReader& in) {
    record.Reader(in);
};

template <class T>
concept INativeDataWriter = requires(const T& record, NativeDataWriter& out) {
    record.Writer(out);
};

template <class T>
concept INativeData = INativeDataReader<T> && INativeDataWriter<T>;

/// The text of UTF-8 bytes from outside; whatever is malformed becomes U+FFFD.
std::string DecodeUtf8(ByteView bytes);

}  // namespace tricklet::HostSDK
