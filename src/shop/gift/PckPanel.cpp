/*
 * Offers the current level's gift pack, if the configuration has one, and pays it through
 * PayAndClose. Show picks the pack and Offer sets up either the free button or the video button.
 * For a video, chance decides whether a countdown to a double reward starts, which OnUpdate runs
 * down. An empty pack_ means that there is nothing to pay, and an empty doubleSeconds_ that the
 * video pays the plain reward.
 */
#include "app/audio/AudioManager.h"
#include "app/config/ConfigManager.h"
#include "app/services/SDKManager.h"
#include "app/services/VideoOffer.h"
#include "app/text/LanguageManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "level/LevelManager.h"
#include "level/help/HelperManager.h"
#include "shop/Looks.h"
#include "shop/gift/RewardPopup.h"

namespace tricklet {

/// The gift pack of the level just won: free, or for a video, which may pay double for a few seconds.
class PckPanel : public RewardPopup {
    void Bind(Fields& f) override {
        RewardPopup::Bind(f);
        f("adBtn", adBtn_)("getBtn", getBtn_)("btnAni", btnAni_);
        f("tipNumText", tipNumText_)("getTipText", getTipText_);
    }

    void Initialized() override {
        getBtn_->onClick.Connect(this, &PckPanel::TakeGift);
        adBtn_->onClick.Connect(this, &PckPanel::WatchVideo);
    }

    void Show(const Kestrel::Args& para) override {
        curLv_ = LevelManager::I().CurrentLevel();
        // Both are emptied first, so that a level without a pack cannot pay out the one before,
        // nor a free gift inherit a countdown.
        pack_.reset();
        doubleSeconds_.reset();
        const auto& gifts = ConfigManager::I().GetCurrentAdGiftConfig();
        if (gifts && gifts->levelPckDetailPair.contains(curLv_))
            Offer(gifts->levelPckDetailPair.at(curLv_), gifts->pckPlusConfig.limitSec);
        RewardPopup::Show(para);
    }

    void Offer(const PckDetailModel& pack, float secondsToDouble) {
        pack_ = pack;
        getBtn_->SetActive(pack.isGift);
        adBtn_->SetActive(!pack.isGift);
        tipNumText_->SetText(RewardText(pack.reward));
        // A free gift needs neither the draw for a double reward nor news of whether a video is
        // ready.
        if (pack.isGift) return;
        // A rate of 0.3 doubles about three packs in ten.
        if (Random::Float(0, 1) <= pack.doubleRate) doubleSeconds_ = secondsToDouble;
        SDKManager::AddIncentiveListener({this, &PckPanel::UpdateAdStatus}, true);
    }

    // Only the colour follows the video's readiness; the button is not disabled here.
    void UpdateAdStatus(bool ready) {
        const HelperManager& style = HelperManager::I();
        Paint(adBtn_, ready ? style.freeBtnActiveCol() : style.freeBtnDisActCol());
    }

    void UpdateText() override {
        SetTitle(GameText("pck_title"));
        UpdateVideoButton();
    }

    void OnUpdate() override {
        if (!doubleSeconds_) return;
        *doubleSeconds_ -= Time::kStep;
        // Emptied in the same step in which it runs out, so the label and the animation below
        // change back at once.
        if (*doubleSeconds_ <= 0) doubleSeconds_.reset();
        UpdateVideoButton();
    }

    // Rounded up, so that 4.2 seconds left reads as 5 and the count does not show 0 while the
    // double reward still holds.
    void UpdateVideoButton() {
        btnAni_->SetBool("double", doubleSeconds_.has_value());
        getTipText_->SetText(doubleSeconds_ ? fmt::format("{}({:.0f})", GameText("task_pop_double"),
                                                          std::ceil(*doubleSeconds_))
                                            : GameText("tip_gettip"));
    }

    void TakeGift() {
        // Stays empty when the level has no pack.
        if (!pack_) return;
        SDKManager::ADGiftIn(curLv_);
        PayAndClose(pack_->reward, "pck");
    }

    // Both the reward and whether it is doubled are copied at the tap, and pay uses these copies:
    // a pack of 3 tapped with 0.5 seconds left still pays 6 after a long video. Nothing is paid
    // here directly, only in the callback given to Watch.
    void WatchVideo() {
        AudioManager::PlayBtnClick();
        if (!pack_) return;
        // The countdown may run out during the video.
        const auto pay = [this, doubled = doubleSeconds_.has_value(), reward = pack_->reward] {
            SDKManager::AdjustEvent(doubled ? "vdpck2" : "vdpck1");
            SDKManager::ADGiftIn(curLv_);
            PayAndClose(doubled ? 2 * reward : reward, "ad_pck");
        };
        VideoOffer{"ad_pck"}.Watch({this, pay});
    }

    void OnHide() override {
        // Matches the listener added in Offer, which a free gift never adds, so this also runs
        // when there is none.
        SDKManager::RemoveIncentiveListener(this);
        RewardPopup::OnHide();
    }

    Ref<Button> adBtn_, getBtn_;
    Ref<Text> tipNumText_, getTipText_;
    Ref<Animator> btnAni_;

    int curLv_ = 0;
    // A copy of the configured pack, held from Show until the next Show.
    std::optional<PckDetailModel> pack_;
    /// For how much longer the video pays double.
    std::optional<float> doubleSeconds_;
};

TRICKLET_COMPONENT(PckPanel);

}  // namespace tricklet
