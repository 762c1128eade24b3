#pragma once

#include <memory>

#include "sdk/records/NativeDataReader.h"

namespace tricklet::HostSDK {

/// A copy of bytes that belong to the native side; none for a null pointer or a negative count.
std::optional<Bytes> CopyNativeBytes(const std::uint8_t* bytes, std::int32_t count);

/// One push from the native side.
struct Message {
    static constexpr std::uint8_t TypeString = 1;
    static constexpr std::uint8_t TypeBytes = 2;
    static constexpr std::uint8_t TypeNothing = 3;
    static constexpr std::uint8_t TypeNativeData = 4;

    std::int32_t Key = 0;
    std::int32_t State = 0;
    std::uint8_t DataType = TypeNothing;
    std::optional<Bytes> RawData;

    /// The payload as `std::string` or as `Bytes`; none without one. Throws if it is of another type.
    template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, Bytes> std::optional<T> CovertData()
    const {
        if constexpr (std::same_as<T, Bytes>) {
            return Holds(TypeBytes) ? RawData : std::nullopt;
        } else {
            return Holds(TypeString) ? NullableText(DecodeUtf8(*RawData)) : std::nullopt;
        }
    }

    /// The payload as a record; none without bytes. Throws if it is no record, or too short a one.
    template <INativeDataReader T>
    std::optional<T> CovertNativeData() const {
        if (DataType != TypeNativeData) throw Error("type is not NativeData");
        return RawData ? std::optional(FromBytes<T>(*RawData)) : std::nullopt;
    }

    /// One line for a log.
    std::string ToString() const;

private:
    bool Holds(std::uint8_t wantedType) const;
};

/// A subscriber to pushes. Once it is destroyed it gets no more, not even those already on their way.
class IMessageCallback {
public:
    IMessageCallback() = default;
    IMessageCallback(const IMessageCallback&) = delete;
    IMessageCallback& operator=(const IMessageCallback&) = delete;
    virtual ~IMessageCallback() = default;

    virtual void OnMessageReceived(const Message& message) = 0;

    /// Unlike a `Ref`, this may be handled on any thread.
    std::weak_ptr<IMessageCallback> WeakCallback() const { return self_; }

private:
    std::shared_ptr<IMessageCallback> self_{this, [](IMessageCallback*) {}};
};

}  // namespace tricklet::HostSDK
