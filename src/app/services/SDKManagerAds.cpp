/*
 * Handles rewarded videos, interstitials, banners, the native ad card and the gift packs of
 * levels. Video calls pass to the shared RewardedVideos, with its listeners held to one per owner.
 * Interstitials and banners ask NoAds first, while rewarded videos do not. Gift packs are
 * remembered in the store under one key for each level.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/RewardedVideos.h"
#include "app/services/SDKManager.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::SDKManager {
namespace {

using namespace HostSDK;
using enum Kestrel::Kestrel_Const::AdScene;

bool NoAds() { return ProfitManager::I().GetProfitData().NoAds(); }

// ADGiftIn writes this key and CanOpenAdGift reads it, so a changed format would make packs
// already taken open again.
std::string AdGiftKey(int levelNumber) { return fmt::format("ADGift_GET_Key_{}", levelNumber); }

/// The native side paces its interstitials by this. A damaged save's counts may add up beyond an int.
int LevelsReached() {
    using enum LevelType;
    // Adding up in 64 bits lets the clamp see the true sum instead of one that has wrapped; a sum
    // of -5 gives 0.
    std::int64_t sum = 0;
    for (const LevelType mode :
         {normal, xmas, game99, fleeOut, xmas2020, detective, mom, fool, storm, spotwise, springFestival}) {
        sum += UserDataManager::I().GetUserData().TallestLv(mode);
    }
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void OnUpdate() { RewardedVideos::I().Poll(); }

void ShowIncentiveVideo(Callback<bool> rewarded, const std::string& placement) {
    RewardedVideos::I().Show(std::move(rewarded), placement);
}

bool HasVideo() { return RewardedVideos::I().HasVideo(); }

void AddIncentiveListener(Callback<bool> listener, bool invoke) {
    // The owner is read before the next line moves the callback away. Removing first is what makes
    // a second call by the same owner replace its listener and not add one.
    RemoveIncentiveListener(listener.Owner());
    RewardedVideos::I().IncentiveListener.Connect(std::move(listener));
    if (invoke) InvokeIncentiveListener();
}

void RemoveIncentiveListener(Ref<Object> owner) { RewardedVideos::I().IncentiveListener.Disconnect(owner); }

void InvokeIncentiveListener() { RewardedVideos::I().IncentiveListener(HasVideo()); }

void ClearIncentiveListener() { RewardedVideos::I().IncentiveListener.Clear(); }

void ShowInterstitialAds(int /*levelIndex*/, int adScene) {
    // Restarting and going back to the list show no interstitial, whether or not the player has
    // the no-ads flag.
    if (adScene == AD_SCENE_RESTART || adScene == AD_SCENE_BACK_TO_LIST || NoAds()) return;
    constexpr int kCardGameBonus = 100;
    const auto show = [](int bonus, std::string_view scene) {
        // With 37 levels reached, AD_SCENE_TAP_RESTART sends "137-failed_replay", and a scene
        // without its own case sends "37-next_stage".
        HostAgent::ShowInterstitial(fmt::format("{}-{}", LevelsReached() + bonus, scene));
    };
    switch (adScene) {
        case AD_SCENE_TAP_QUIT: return show(kCardGameBonus, "return_menu");
        case AD_SCENE_TAP_RESTART: return show(kCardGameBonus, "failed_replay");
        default: return show(0, "next_stage");
    }
}

void ShowBanner() {
    if (!NoAds() && HostAgent::HasBanner()) HostAgent::ShowBanner();
}

// The no-ads flag is not asked here, so a banner that is already up can still be taken down once
// the player has the flag.
void HideBanner() { HostAgent::HideBanner(); }

float GetBannerHeight() {
    const float pixels = NoAds() ? 0 : HostAgent::GetBannerHeight(/*ratio=*/false);
    // Scales screen pixels to the canvas: a banner of 150 pixels on a screen 2400 high, with a
    // canvas 1920 high, gives 120.
    return pixels / Scene::I().ScreenSize().y * Kestrel::UIPanelManager::RealCanvasSize().y;
}

bool LoadNativeAdCard() {
    const auto answer = HostAgent::CallNativeReturn<BoolNativeData>(NativeKey::kIsAdCardLoaded);
    return answer && answer->Data;
}

void OpenNativeAdCard() { HostAgent::SendMessage(NativeKey::kOpenAdCard, 0, ""); }

void ADGiftIn(int levelNumber) { Store::I().SetInt(AdGiftKey(levelNumber), 1); }

bool CanOpenAdGift(int levelNumber) { return Store::I().GetInt(AdGiftKey(levelNumber)) != 1; }

}  // namespace tricklet::SDKManager
