#pragma once

#include "level/panels/GetTipBtn.h"

namespace tricklet {

/// What the shop's offers give. All of them are free.
namespace Grants {

/// One tip for a video.
TipOffer FreeTip();

bool HasNoAds();
void NoAds();

/// A few tips, as often as asked, and no more adverts.
void SpecialSale();

bool HasSpecialOffer();
/// Many tips, once.
void SpecialOffer();

/// Unless one is running.
void WeeklyCard();

}  // namespace Grants

}  // namespace tricklet
