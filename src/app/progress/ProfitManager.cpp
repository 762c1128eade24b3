/*
 * Keeps the tips balance, the ad-free flag and the count of rewarded videos in memory and writes
 * changes through to the Store. ProfitData loads them on construction; ProfitManager::Reward
 * changes the balance first, then shows a toast, then broadcasts the new balance.
 */
#include "app/progress/ProfitManager.h"

#include <limits>

#include "app/audio/AudioManager.h"
#include "app/ui/UIManager.h"
#include "engine/Store.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "level/toasts/TipMessage.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

constexpr std::string_view kTipsKey = "Tips";
constexpr std::string_view kNoAdsKey = "noAdsKey";
constexpr std::string_view kIncentiveCountKey = "IncentiveCountKey";
// Seven below the largest 32-bit int, so up to 7 can be added to a capped count without overflow.
constexpr int kMostIncentives = 2147483640;
/// Asks the theme list to see whether a theme has been unlocked.
constexpr int kThemeListRecheck = 1;

// Adds in 64 bits and then clamps, so a balance of 2147483647 plus 5 stays 2147483647 rather than
// overflowing.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

ProfitData::ProfitData()
    : noads_(Store::I().GetInt(kNoAdsKey)),
      tips_(Store::I().GetInt(kTipsKey)),
      incentiveCount_(std::min(Store::I().GetInt(kIncentiveCountKey), kMostIncentives)) {}

void ProfitData::SetTips(int tips) {
    if (std::exchange(tips_, tips) != tips) Store::I().SetInt(kTipsKey, tips);
}

void ProfitData::TurnAdsOff() {
    noads_ = 1;
    Store::I().SetInt(kNoAdsKey, noads_);
}

void ProfitData::SetIncentiveCount(int count) {
    if (count == incentiveCount_) return;
    incentiveCount_ = std::min(count, kMostIncentives);
    Store::I().SetInt(kIncentiveCountKey, incentiveCount_);
    UIPanelManager::I().Notification("ThemeListPanel", kThemeListRecheck);
}

void ProfitManager::Reward(int amount, std::optional<std::string> text, Callback<> then) {
    profitData_.SetTips(SaturatingSum(Tips(), amount));
    if (text) {
        UIPanelManager::I().ShowPanel("TipsPanel", {*text});
    } else {
        ShowAmount(amount, std::move(then));
    }
    // Sent at once with either kind of toast, whereas the RefreshTips in ShowAmount waits for the
    // toast to end.
    Kestrel::KestrelConector::I().SendMessage(Kestrel::Kestrel_Const::TIPS_REFRESH, {Tips()});
}

void ProfitManager::ShowAmount(int amount, Callback<> then) {
    // Zero is treated like a spend and shows "0". A gain of 5 shows "+5"; -3 needs no sign added,
    // as formatting supplies it.
    const bool gain = amount > 0;
    gain ? AudioManager::PlayAddKey() : AudioManager::PlayDeKey();
    const auto refresh = [then = std::move(then)] {
        UIManager::I().RefreshTips();
        then();
    };
    const TipMessage toast{
        TipType::UpdateKey, fmt::format("{}{}", gain ? "+" : "", amount), 0, {this, refresh}};
    UIPanelManager::I().ShowPanel("TipsPanel", {toast});
}

}  // namespace tricklet
