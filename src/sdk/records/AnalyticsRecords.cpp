/*
 * Converts the analytics records to and from the wire, and renders some of them as one line of
 * text. Readers and Writers mirror each other field by field, so a change of order or type must be
 * made in both. Texts and lists tolerate data that has ended, while plain numbers and flags throw
 * RangeError.
 */
#include "sdk/records/AnalyticsRecords.h"

#include "sdk/records/NativeDataReader.h"
#include "sdk/records/NativeDataWriter.h"

namespace tricklet::HostSDK {

void OnEventNativeData::Reader(NativeDataReader& in) {
    // The flags travel as one integer, so a combination such as 1 | 2 = 3 survives although no
    // enumerator has that value.
    Platform = EventPlatform{in.ReadInt()};
    Name = in.ReadString().value_or("");
}

void OnEventNativeData::Writer(NativeDataWriter& out) const {
    out.Write(static_cast<std::int32_t>(Platform));
    out.WriteString(Name);
}

void OnEventPlusNativeData::Reader(NativeDataReader& in) {
    Platform = EventPlatform{in.ReadInt()};
    Name = in.ReadString().value_or("");
    // The parameters are a nested record behind a presence byte, so absent parameters stay
    // distinct from present ones without entries.
    Data = in.ReadNativeData<StringDictNativeData>();
}

void OnEventPlusNativeData::Writer(NativeDataWriter& out) const {
    out.Write(static_cast<std::int32_t>(Platform));
    out.WriteString(Name);
    out.WriteNativeData(Data);
}

// All three value fields are on the wire whatever the type is; skipping the unused ones would
// shift everything that follows.
void ValueNativeData::Reader(NativeDataReader& in) {
    Key = in.ReadString().value_or("");
    T = Type{in.ReadInt()};
    StringValue = in.ReadString();
    IntValue = in.ReadInt();
    FloatValue = in.ReadFloat();
}

void ValueNativeData::Writer(NativeDataWriter& out) const {
    out.WriteString(Key);
    out.Write(static_cast<std::int32_t>(T));
    out.WriteString(StringValue);
    out.Write(IntValue);
    out.Write(FloatValue);
}

std::string ValueNativeData::ToString() const {
    if (T == Type::Integer) return fmt::format("{}={}", Key, IntValue);
    if (T == Type::Float) return fmt::format("{}={}", Key, FloatValue);
    // Any other type number is shown as text too, and a missing text as "null".
    return fmt::format("{}={}", Key, StringValue.value_or("null"));
}

void DictNativeData::Reader(NativeDataReader& in) { Datas = in.ReadNativeDataList<ValueNativeData>(); }
void DictNativeData::Writer(NativeDataWriter& out) const { out.WriteNativeDataArray(Datas); }

std::string DictNativeData::ToString() const {
    if (!Datas) return "null";
    std::string text;
    // The space goes before each entry but the first: a=1 and b=2 give "a=1 b=2". An empty list
    // gives an empty text, unlike a null one.
    for (const ValueNativeData& value : *Datas) text += (text.empty() ? "" : " ") + value.ToString();
    return text;
}

void PXCommonData::Reader(NativeDataReader& in) {
    area_id = in.ReadString().value_or("");
    scene_id = in.ReadString();
    pos = in.ReadInt();
}

void PXCommonData::Writer(NativeDataWriter& out) const {
    out.WriteString(area_id);
    out.WriteString(scene_id);
    out.Write(pos);
}

std::string PXCommonData::ToString() const {
    return fmt::format("area_id={} scene_id={} pos={}", area_id, scene_id.value_or("null"), pos);
}

void DepathDataIncentiveAd::Reader(NativeDataReader& in) {
    ID = in.ReadString().value_or("");
    ready = in.ReadBoolean();
}

void DepathDataIncentiveAd::Writer(NativeDataWriter& out) const {
    out.WriteString(ID);
    out.Write(ready);
}

std::string DepathDataIncentiveAd::ToString() const { return fmt::format("ID={} ready={}", ID, ready); }

void DepthDataLevel::Reader(NativeDataReader& in) {
    Level = in.ReadString().value_or("");
    finishType = in.ReadInt();
    score = in.ReadInt();
    // Hints marked absent are dropped on reading, so the list can be shorter than its count on the
    // wire.
    hints = in.ReadNativeDataList<StringNativeData>();
    position = in.ReadInt();
}

void DepthDataLevel::Writer(NativeDataWriter& out) const {
    out.WriteString(Level);
    out.Write(finishType);
    out.Write(score);
    out.WriteNativeDataArray(hints);
    out.Write(position);
}

std::string DepthDataLevel::ToString() const {
    // Only the number of hints is shown; a null list and an empty one both print 0.
    return fmt::format("Level={} finishType={} score={} hints={} position={}", Level, finishType, score,
                       hints ? hints->size() : 0, position);
}

}  // namespace tricklet::HostSDK
