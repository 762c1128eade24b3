#pragma once

#include "sdk/records/BasicRecords.h"

namespace tricklet::HostSDK {

/// The analytics services, as flags.
enum class EventPlatform : std::int32_t { Adjust = 1, Firebase = 2, UMeng = 4, Ampliflow = 8 };

/// An event without parameters.
struct OnEventNativeData {
    EventPlatform Platform{};
    std::string Name;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const OnEventNativeData&) const = default;
};

/// An event with text parameters.
struct OnEventPlusNativeData {
    EventPlatform Platform{};
    std::string Name;
    std::optional<StringDictNativeData> Data;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const OnEventPlusNativeData&) const = default;
};

/// One typed value of an event in our own analytics stream: `{"amount", 2}`.
struct ValueNativeData {
    enum class Type : std::int32_t { Text = 0, Integer = 1, Float = 2 };

    ValueNativeData() = default;
    /// A value that is no text, 32-bit integer or `float` is left out; its key is still sent.
    template <class Value>
    ValueNativeData(std::string key, const Value& value) : Key(std::move(key)) {
        if constexpr (std::same_as<Value, std::int32_t>) {
            T = Type::Integer;
            IntValue = value;
        } else if constexpr (std::same_as<Value, float>) {
            T = Type::Float;
            FloatValue = value;
        } else if constexpr (!std::is_null_pointer_v<Value> &&
                             std::constructible_from<NullableText, const Value&>) {
            StringValue = NullableText(value);
        }
    }

    std::string Key;
    Type T = Type::Text;
    NullableText StringValue;
    std::int32_t IntValue = 0;
    float FloatValue = 0;

    std::string ToString() const;
    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const ValueNativeData&) const = default;
};

/// One event, or one set of user properties. An event's first entry is "event_name".
struct DictNativeData {
    std::optional<std::vector<ValueNativeData>> Datas;

    std::string ToString() const;
    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const DictNativeData&) const = default;
};

/// Where the player is, as the context of the events that follow.
struct PXCommonData {
    std::string area_id;    ///< The mode's name.
    NullableText scene_id;  ///< The level's key.
    std::int32_t pos = 0;   ///< The level's index; the stream wants -1 outside a level.

    std::string ToString() const;
    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const PXCommonData&) const = default;
};

/// An offer of a rewarded video.
struct DepathDataIncentiveAd {
    std::string ID;  ///< The placement.
    bool ready = false;

    std::string ToString() const;
    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const DepathDataIncentiveAd&) const = default;
};

/// A level entered or left.
struct DepthDataLevel {
    std::string Level;            ///< Its key.
    std::int32_t finishType = 0;  ///< 0 on entry.
    std::int32_t score = 0;
    std::optional<std::vector<StringNativeData>> hints;
    std::int32_t position = 0;  ///< Its index.

    std::string ToString() const;
    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const DepthDataLevel&) const = default;
};

}  // namespace tricklet::HostSDK
