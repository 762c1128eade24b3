#pragma once

#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

enum class AdsStatus : std::int32_t { Successful = 0, Failed = 1 };

/// How a rewarded video ended.
struct HostAgentAdsReturn {
    AdsStatus Status = AdsStatus::Failed;
    NullableText Error;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const HostAgentAdsReturn&) const = default;
};

/// A card for another app, shown between the levels of a list.
struct NativeAdData {
    std::int32_t position = 0;  ///< The index of the cell where it belongs.
    std::string name;
    std::string pkg;    ///< The app's package; icons are cached by it.
    std::string image;  ///< The address of its icon.

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const NativeAdData&) const = default;
};

struct NativeAdDatas {
    std::optional<std::vector<NativeAdData>> adDatas;

    void Reader(NativeDataReader& in);
    void Writer(NativeDataWriter& out) const;
    bool operator==(const NativeAdDatas&) const = default;
};

}  // namespace tricklet::HostSDK
