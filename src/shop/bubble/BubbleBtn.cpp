#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "app/services/VideoOffer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "level/LevelManager.h"
#include "level/panels/GetTipBtn.h"
#include "shop/bubble/BubbleAnchor.h"
#include "shop/bubble/BubbleManager.h"
#include "shop/bubble/DragButton.h"

namespace tricklet {
namespace {

constexpr const char* kPlacement = "ad_bubble";

}  // namespace

/// Floats in beside a player who is stuck without tips, and offers some for a video. Its node also has a
/// `BubbleAnchor` and a `DragButton`.
class BubbleBtn : public IBubbleBtn {
public:
    void InitShareBtn(int secs) override {
        staySeconds_ = secs;
        state_ = State::Armed;
        shown_ = paid_ = false;
        KillTweens();
        SetPosition({anchor_->bubbleOriAn->Position().x, anchor_->bubbleTan->Position().y});
        SDKManager::AddIncentiveListener({this, [this](bool ready) { adReady_ = ready; }}, true);
    }

    void HideBtn(bool animate) override {
        if (IsOffering()) {
            KillTweens();
            if (animate) SlideTo(anchor_->bubbleOriAn).SetEase(Ease::InBack);
        }
        state_ = State::Away;
        button_->Pin();
        SDKManager::RemoveIncentiveListener(this);
    }

private:
    enum class State { Away, Armed, Arriving, InView };

    void Bind(Fields& f) override { f.State("reward", reward_); }

    void Awake() override {
        anchor_ = Get<BubbleAnchor>();
        button_ = Get<DragButton>();
        button_->onClick.Connect(this, &BubbleBtn::Tap);
    }

    void Update() override {
        if (state_ == State::Armed && adReady_) ComeIn();
        if (state_ != State::InView) return;
        secondsLeft_ -= Time::kStep;
        {
            // Its ring drains by a fraction of a pixel a step, which may be drawn as seldom as a pulse.
            const Scene::Breath breath;
            anchor_->UpdateImgFill(secondsLeft_ > 0 ? secondsLeft_ / staySeconds_ : 0);
        }
        if (secondsLeft_ < 0) HideBtn(true);
    }

    bool IsOffering() const { return state_ == State::Arriving || state_ == State::InView; }

    Tween SlideTo(Ref<Node> place) {
        return Animate(&GetNode()).MoveX(place->Position().x, anchor_->appearSp);
    }

    void ComeIn() {
        reward_ = BubbleManager::I().OpenBubble();
        if (reward_ < 1 || ProfitManager::I().Tips() > 0) return HideBtn(false);

        state_ = State::Arriving;
        shown_ = true;
        secondsLeft_ = staySeconds_;
        VideoOffer{kPlacement}.ReportShown();
        anchor_->InitBtn(reward_);
        anchor_->UpdateImgFill(1);
        SlideTo(anchor_->bubbleRan).SetEase(Ease::OutBack).OnComplete([this] {
            BubbleManager::I().IndexAdd();
            state_ = State::InView;
            button_->Loosen(anchor_->bubbleTan, anchor_->bubbleBan);
        });
    }

    void Tap() {
        // One that is leaving by itself can still be seen, and pays as well; one that has paid pays no more.
        if (!shown_ || paid_) return;
        BubbleManager::I().BubbleClick();
        const auto pay = [this, reward = reward_, level = LevelManager::I().CurrentLevelName()] {
            if (std::exchange(paid_, true)) return;
            SDKManager::AdjustEvent("vdbubl");
            ChangeTips(reward, kPlacement);
            HideBtn(true);
            BubbleData::BubbleRember(level);
        };
        VideoOffer{kPlacement}.Watch({this, pay});
    }

    Ref<BubbleAnchor> anchor_;
    Ref<DragButton> button_;

    State state_ = State::Away;
    bool adReady_ = false;
    /// Since it was armed: whether it has come in with its reward, and whether that has been paid.
    bool shown_ = false, paid_ = false;
    int reward_ = 0;
    float staySeconds_ = 0, secondsLeft_ = 0;
};

TRICKLET_COMPONENT(BubbleAnchor);
TRICKLET_COMPONENT(BubbleBtn);

}  // namespace tricklet
