#pragma once

#include <optional>
#include <string>

#include "engine/Callback.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// The wallet's saved values.
class ProfitData {
public:
    ProfitData();

    int Tips() const { return tips_; }
    /// Tells nobody; gains and spends go through `ProfitManager::Reward`.
    void SetTips(int tips);
    /// Rewarded videos watched to the end.
    int IncentiveCount() const { return incentiveCount_; }
    void SetIncentiveCount(int count);
    /// No banners and no interstitials.
    bool NoAds() const { return noads_ == 1; }
    /// For good.
    void TurnAdsOff();

private:
    int noads_, tips_, incentiveCount_;
};

/// The wallet of tips, the currency that buys hints and skips.
class ProfitManager : public Kestrel::Manager {
public:
    static ProfitManager& I() { return Shared<ProfitManager>(); }

    ProfitData& GetProfitData() { return profitData_; }
    int Tips() const { return profitData_.Tips(); }
    /// The player has watched a rewarded video.
    bool AdVip() const { return profitData_.IncentiveCount() > 0; }

    /// Adds tips, or spends them when `amount` is negative; the caller checks that there are enough.
    /// `then` runs when the toast with the amount has ended. A `text` is shown in that toast's place,
    /// in silence and without `then`.
    void Reward(int amount, std::optional<std::string> text = {}, Callback<> then = {});

private:
    void ShowAmount(int amount, Callback<> then);

    ProfitData profitData_;
};

}  // namespace tricklet
