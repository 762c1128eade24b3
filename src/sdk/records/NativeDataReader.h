#pragma once

#include "engine/Log.h"
#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

/// The data ended inside a plain field.
class RangeError : public Error {
public:
    using Error::Error;
};

/// Reads the fields of native records, in place: the bytes must outlive it. No count in the data is trusted
/// beyond the bytes at hand.
class NativeDataReader {
public:
    explicit NativeDataReader(ByteView data) : data_(data) {}

    ByteView Data() const { return data_; }
    bool Null() const { return data_.data() == nullptr; }
    std::size_t Remaining() const { return data_.size() - position_; }

    // These throw `RangeError` when the bytes run out.
    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    ByteView ReadExactly(std::size_t count);

    // These give `otherwise` instead, and stay where they are.
    bool ReadBoolean(bool otherwise) { return Remaining() >= 1 ? ReadBoolean() : otherwise; }
    std::uint8_t ReadByte(std::uint8_t otherwise) { return Remaining() >= 1 ? ReadByte() : otherwise; }
    std::int32_t ReadInt(std::int32_t otherwise) { return Remaining() >= 4 ? ReadInt() : otherwise; }

    /// A counted block. None for a missing or negative count; empty for a count beyond the remaining bytes,
    /// which are then left unread.
    std::optional<ByteView> ReadBytes();
    NullableText ReadString();

    /// A nested record; none if it is marked absent or the data has ended.
    template <INativeDataReader T>
    std::optional<T> ReadNativeData() {
        std::optional<T> record;
        if (ReadBoolean(false)) record.emplace().Reader(*this);
        return record;
    }

    /// None for a missing or negative count. It ends where the data ends, whatever the count claims.
    template <INativeDataReader T>
    std::optional<std::vector<std::optional<T>>> ReadNativeDataArray() {
        std::int32_t count = ReadInt(-1);
        if (count < 0) return std::nullopt;
        std::vector<std::optional<T>> records;
        for (; count > 0 && Remaining() > 0; --count) records.push_back(ReadNativeData<T>());
        return records;
    }

    /// The same, without the elements that are marked absent.
    template <INativeDataReader T>
    std::optional<std::vector<T>> ReadNativeDataList() {
        auto slots = ReadNativeDataArray<T>();
        if (!slots) return std::nullopt;
        std::vector<T> records;
        for (std::optional<T>& slot : *slots) {
            if (slot) records.push_back(std::move(*slot));
        }
        return records;
    }

private:
    std::uint64_t ReadLittleEndian(std::size_t byteCount);

    ByteView data_;
    std::size_t position_ = 0;
};

/// The record that these bytes hold. Throws `RangeError` if they end inside a plain field.
template <INativeDataReader T>
T FromBytes(ByteView bytes) {
    NativeDataReader in(bytes);
    T record;
    record.Reader(in);
    return record;
}

}  // namespace tricklet::HostSDK
