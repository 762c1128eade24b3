#pragma once

#include <string>
#include <string_view>

#include "engine/Device.h"

namespace tricklet {

/// What "SpSaleOffPanel" offers.
struct SpSaleInfo {
    static constexpr std::string_view kGift = "gift", kDaily = "daily", kSale = "sale";

    /// One of the three above.
    std::string key;
    /// Per cent.
    std::string offRate;
    /// When it ends, in local time.
    LocalTime dateTime;
};

}  // namespace tricklet
