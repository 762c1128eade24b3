#pragma once

#include <string_view>

#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

/// Writes the fields of native records.
class NativeDataWriter {
public:
    /// Starts afresh.
    void Init() { stream_.clear(); }

    void Write(bool value) { stream_.push_back(value); }
    void Write(std::uint8_t value) { stream_.push_back(value); }
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(float value);
    /// A byte count and UTF-8; null is the count -1.
    void WriteString(std::optional<std::string_view> text);

    /// A nested record: a presence byte, then its fields.
    template <INativeDataWriter T>
    void WriteNativeData(const T& record) {
        Write(true);
        record.Writer(*this);
    }
    template <INativeDataWriter T>
    void WriteNativeData(const std::optional<T>& record) {
        record ? WriteNativeData(*record) : Write(false);
    }

    /// A count, then each element as a nested record; null is the count -1.
    template <class T>
    void WriteNativeDataList(const std::vector<T>& records) {
        Write(static_cast<std::int32_t>(records.size()));
        for (const T& record : records) WriteNativeData(record);
    }
    template <class T>
    void WriteNativeDataList(const std::optional<std::vector<T>>& records) {
        records ? WriteNativeDataList(*records) : Write(-1);
    }
    /// Arrays and lists are the same on the wire.
    template <class List>
    void WriteNativeDataArray(const List& records) {
        WriteNativeDataList(records);
    }

    const Bytes& Data() const& { return stream_; }
    Bytes Data() && { return std::move(stream_); }

private:
    void WriteLittleEndian(std::uint64_t value, int byteCount);

    Bytes stream_;
};

/// The bytes of a whole record; at the top there is no presence byte.
template <INativeDataWriter T>
Bytes ToBytes(const T& record) {
    NativeDataWriter out;
    record.Writer(out);
    return std::move(out).Data();
}

}  // namespace tricklet::HostSDK
