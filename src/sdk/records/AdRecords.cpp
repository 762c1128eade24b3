/*
 * Turns the ad records into wire bytes and back. Each Reader takes its fields in the order the
 * matching Writer puts them; as nothing on the wire names a field, the two must change together.
 */
#include "sdk/records/AdRecords.h"

#include "sdk/records/NativeDataReader.h"
#include "sdk/records/NativeDataWriter.h"

namespace tricklet::HostSDK {

void HostAgentAdsReturn::Reader(NativeDataReader& in) {
    // A number outside the named statuses is kept as it is, not rejected.
    Status = AdsStatus{in.ReadInt()};
    Error = in.ReadString();
}

void HostAgentAdsReturn::Writer(NativeDataWriter& out) const {
    out.Write(static_cast<std::int32_t>(Status));
    out.WriteString(Error);
}

void NativeAdData::Reader(NativeDataReader& in) {
    position = in.ReadInt();
    // A null or missing text becomes empty here, and goes out again as empty.
    name = in.ReadString().value_or("");
    pkg = in.ReadString().value_or("");
    image = in.ReadString().value_or("");
}

void NativeAdData::Writer(NativeDataWriter& out) const {
    out.Write(position);
    out.WriteString(name);
    out.WriteString(pkg);
    out.WriteString(image);
}

void NativeAdDatas::Reader(NativeDataReader& in) { adDatas = in.ReadNativeDataList<NativeAdData>(); }
void NativeAdDatas::Writer(NativeDataWriter& out) const { out.WriteNativeDataList(adDatas); }

}  // namespace tricklet::HostSDK
