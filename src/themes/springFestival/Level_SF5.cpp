/*
 * Turns the length of a press into one of two jumps, with phase_ as the state machine. OnPress
 * starts a squash whose completion marks the charge as full, and OnRelease chooses Leap or Hop by
 * the phase it finds. Hop leads back to Ready, while Leap stays in Jumping and ends in Solve.
 */
#include "app/util/CurveUtils.h"
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Hold the jumper down for a full second, then let go. Any less makes only a hop.
class Level_SF5 : public SpringFestivalLevel {
    enum Look { kWaiting, kFlying, kLanded };
    enum Place { kStart, kHopPull, kHopEnd, kLanding };
    enum class Phase { Ready, Charging, Charged, Jumping };

    Ref<OperateCell> opeCell;
    Ref<Image> cellImg;
    std::vector<Sprite> cellSps;
    std::vector<Ref<Node>> cellTrans;
    Tween tween;
    Phase phase_ = Phase::Ready;

    void Bind(Fields& f) override {
        f("opeCell", opeCell)("cellImg", cellImg)("cellSps", cellSps)("cellTrans", cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        tween.Kill();
        phase_ = Phase::Ready;
        opeCell->GetNode().SetLocalPosition(At(kStart));
        opeCell->GetNode().SetScale(1);
    }
    void OnPress() override {
        if (target != opeCell || phase_ != Phase::Ready) return;
        phase_ = Phase::Charging;
        tween = Animate(opeCell).Scale({1, 0.6f}, 1).SetEase(Ease::Linear).OnComplete([this] {
            phase_ = Phase::Charged;
        });
    }
    void OnRelease() override {
        if (!target || phase_ == Phase::Ready || phase_ == Phase::Jumping) return;
        // If the player lets go at 0.9 seconds, the squash is cut short here before it can set
        // Charged, and the result is a hop.
        tween.Kill();
        Animate(opeCell).Scale(1, 0.3f);
        Wear(kFlying);
        // The exchange stores Jumping and yields the old phase in one step, so presses are ignored
        // from here until Hop sets Ready again.
        std::exchange(phase_, Phase::Jumping) == Phase::Charged ? Leap() : Hop();
    }

    void Leap() {
        Decide();
        tween = Animate(opeCell).MoveLocal(At(kLanding), 0.5f).SetEase(Ease::Linear).OnComplete([this] {
            Wear(kLanded);
            Solve({}, 0.5f);
        });
    }
    void Hop() {
        const auto failPath =
            CurveUtils::GetBezierCurveWithThreePoints(5, At(kStart), At(kHopPull), At(kHopEnd));
        tween = Sequence();
        tween.Append(Animate(opeCell).LocalPath(failPath, 0.8f).SetEase(Ease::Linear));
        tween.AppendCallback([this] { Wear(kWaiting); });
        tween.Append(Animate(opeCell).MoveLocal(At(kStart), kReturnSeconds).SetEase(Ease::Linear));
        // Ready returns after 0.8 seconds of hop and 0.3 of gliding back, so no new charge can
        // start on the way.
        tween.OnComplete([this] { phase_ = Phase::Ready; });
    }
    Vec2 At(Place place) const { return cellTrans[place]->LocalPosition(); }
    void Wear(Look look) { cellImg->SetSprite(cellSps[look]); }
};
TRICKLET_COMPONENT(Level_SF5);

}  // namespace tricklet
