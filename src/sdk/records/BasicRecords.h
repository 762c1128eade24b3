/*
 * Small building blocks for native records: single values, a key with a value, and an ordered
 * dictionary made of such pairs. Each has a Reader and a Writer, so it can stand alone or be
 * nested in a larger record, and compares by its fields.
 */
#pragma once

#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

struct BoolNativeData {
    bool Data = false;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const BoolNativeData&) const = default;
};

struct IntNativeData {
    std::int32_t Data = 0;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const IntNativeData&) const = default;
};

struct FloatNativeData {
    float Data = 0;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    // Follows float comparison, so a record holding NaN does not equal itself.
    bool operator==(const FloatNativeData&) const = default;
};

struct StringNativeData {
    NullableText Data;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const StringNativeData&) const = default;
};

struct StringKeyValueNativeData {
    std::string Key;
    // Null and empty are different values, and both survive the wire; the key has no null form.
    NullableText Value;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const StringKeyValueNativeData&) const = default;
};

/// A map of texts that keeps its order.
using TextPairs = std::vector<StringKeyValueNativeData>;

/// On reading, a later pair replaces an earlier one with the same key.
struct StringDictNativeData {
    // Null is sent as the count -1, an empty dictionary as 0.
    std::optional<TextPairs> Data;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    // Order counts: the same pairs in another order compare unequal.
    bool operator==(const StringDictNativeData&) const = default;
};

}  // namespace tricklet::HostSDK
