/*
 * Reads and writes the records that wrap a single value, a key with its value, or a list of such
 * pairs. Most map straight onto one call of the reader or writer; the dictionary also merges
 * repeated keys while reading, though writing sends its pairs as they stand.
 */
#include "sdk/records/BasicRecords.h"

#include <unordered_map>

#include "sdk/records/NativeDataReader.h"
#include "sdk/records/NativeDataWriter.h"

namespace tricklet::HostSDK {

void BoolNativeData::Reader(NativeDataReader& in) { Data = in.ReadBoolean(); }
void BoolNativeData::Writer(NativeDataWriter& out) const { out.Write(Data); }

void IntNativeData::Reader(NativeDataReader& in) { Data = in.ReadInt(); }
void IntNativeData::Writer(NativeDataWriter& out) const { out.Write(Data); }

void FloatNativeData::Reader(NativeDataReader& in) { Data = in.ReadFloat(); }
void FloatNativeData::Writer(NativeDataWriter& out) const { out.Write(Data); }

void StringNativeData::Reader(NativeDataReader& in) { Data = in.ReadString(); }
void StringNativeData::Writer(NativeDataWriter& out) const { out.WriteString(Data); }

void StringKeyValueNativeData::Reader(NativeDataReader& in) {
    Key = in.ReadString().value_or("");
    Value = in.ReadString();
}

void StringKeyValueNativeData::Writer(NativeDataWriter& out) const {
    out.WriteString(Key);
    out.WriteString(Value);
}

void StringDictNativeData::Reader(NativeDataReader& in) {
    // Clears what an earlier read left, so a null list on the wire ends as null here.
    Data.reset();
    const auto pairs = in.ReadNativeDataList<StringKeyValueNativeData>();
    if (!pairs) return;
    Data.emplace();
    // The keys are views into the texts of `pairs`, which must stay unchanged while this map is in
    // use.
    std::unordered_map<std::string_view, std::size_t> places;
    for (const StringKeyValueNativeData& pair : *pairs) {
        // The first occurrence fixes the place and the last one the value: a=1, b=2, a=3 becomes
        // a=3, b=2.
        const auto [place, isNew] = places.try_emplace(pair.Key, Data->size());
        if (isNew) Data->emplace_back();
        (*Data)[place->second] = pair;
    }
}

void StringDictNativeData::Writer(NativeDataWriter& out) const { out.WriteNativeDataArray(Data); }

}  // namespace tricklet::HostSDK
