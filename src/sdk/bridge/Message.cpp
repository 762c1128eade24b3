/*
 * Copies native bytes, guards the typed reading of a push's payload and formats a push for the
 * log.
 */
#include "sdk/bridge/Message.h"

#include <fmt/format.h>

namespace tricklet::HostSDK {

std::optional<Bytes> CopyNativeBytes(const std::uint8_t* bytes, std::int32_t count) {
    if (!bytes || count < 0) return std::nullopt;
    // A count of 0 with a valid pointer gives empty bytes, not none.
    return Bytes(bytes, bytes + count);
}

bool Message::Holds(std::uint8_t wantedType) const {
    switch (DataType) {
        case TypeString:
        case TypeBytes:
            // Asking for the wrong type throws even when there is no payload.
            if (DataType != wantedType) throw Error("Input Type is error.type code: {}", DataType);
            return RawData.has_value();
        case TypeNothing: return false;
        case TypeNativeData: throw Error("please call CovertNativeData");
        default: throw Error("type error.type code: {}", DataType);
    }
}

std::string Message::ToString() const {
    std::string data = "null";
    if (RawData && DataType == TypeString) {
        data = fmt::format("\"{}\"", DecodeUtf8(*RawData));
    } else if (RawData) {
        // The bytes 10 and 255 are shown as "0A-FF".
        data = fmt::format("\"{:02X}\"", fmt::join(*RawData, "-"));
    }
    return fmt::format(R"({{"Key":{},"State":{},"Type":{},"RawData":{}}})", Key, State, DataType, data);
}

}  // namespace tricklet::HostSDK
