#include "levels/kit/Puzzle.h"
#include "levels/kit/RemoteDrag.h"

namespace tricklet {

/// A pond `chitang` that a drag from `mouseCell` scrolls (`speed` pond units a pixel), kept within the play
/// area. The net `yuwang`, dropped within `limitDistance` of its mark `tarYuwangPos` (between anchored
/// positions), settles there and scoops: the fish come out of the water into their places `fishTargetPos` as
/// the net goes home, and `fish[0]` is seen for what it is. Only then may it be tapped; any other piece
/// tapped, or the net let go elsewhere, is a cross.
class Level_347 : public Puzzle {
    enum Look { kBefore, kUnderWater, kAfter };
    static constexpr float kMoveSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> mouseCell, yuwang;
    std::vector<Ref<OperateCell>> fish;
    Ref<Node> chitang, tarYuwangPos, oldYuwangPos;
    std::vector<Ref<Node>> fishTargetPos;
    float speed = 1, limitDistance = 200;

    bool canWin = false;
    RemoteDrag scroll_;
    Tween seq;

    void Bind(Fields& f) override {
        f("mouseCell", mouseCell)("fish", fish)("yuwang", yuwang)("chitang", chitang)("tarYuwangPos",
                                                                                      tarYuwangPos);
        f("oldYuwangPos", oldYuwangPos)("fishTargetPos", fishTargetPos)("speed", speed)("limitDistance",
                                                                                        limitDistance);
        f.State("canWin", canWin);
    }
    void Start() override { InitLimitCells({chitang}); }
    void Init() override {
        Puzzle::Init();
        seq.Kill();
        canWin = false;
        PutHome(chitang);
        for (const Ref<OperateCell>& one : fish) {
            Animate(one).Kill();
            one->childrens.at(kUnderWater)->SetActive(true);
        }
        PutHome(fish);
        Look(kBefore);
        yuwang->CanMove = true;
        yuwang->SetActive(true);
        Animate(yuwang).Kill();
        yuwang->SetPosition(oldYuwangPos->Position());
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (target == mouseCell) scroll_.Grab(chitang, Input::I().Pointer());
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target == mouseCell) scroll_.Follow(Input::I().Pointer(), speed);
    }
    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !cell) return;
        if (cell == fish.at(0)) {
            canWin ? Solve(cell, kWinDelay) : Fail(cell);
        } else if (cell != mouseCell) {
            Fail(cell);
        }
        target = {};
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (target != yuwang || win || canWin || mask) return;
        if (Distance(yuwang->AnchoredPosition(), tarYuwangPos->AnchoredPosition()) <= limitDistance) {
            yuwang->CanMove = false;
            Animate(yuwang)
                .Move(tarYuwangPos->Position(), kMoveSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([this] { Scoop(); });
        } else {
            Animate(yuwang).Move(oldYuwangPos->Position(), kMoveSeconds).SetEase(Ease::Linear);
            Fail(yuwang);
        }
    }

    /// Every fish comes out of the water into the net as it goes home.
    void Scoop() {
        seq = Sequence();
        for (std::size_t i = 0; i < fish.size() && i < fishTargetPos.size(); ++i) {
            fish[i]->childrens.at(kUnderWater)->SetActive(false);
            seq.Join(Animate(fish[i]).Move(fishTargetPos[i]->Position(), kMoveSeconds));
        }
        seq.Join(Animate(yuwang).Move(oldYuwangPos->Position(), kMoveSeconds)).OnComplete([this] {
            Look(kAfter);
            // Out of the water: the pond no longer carries them when it is scrolled.
            for (const Ref<OperateCell>& one : fish) one->GetNode().SetParent(content);
            canWin = true;
            yuwang->SetActive(false);
            Cue("netted");
        });
    }
    void Look(enum Look look) {
        fish.at(0)->childrens.at(kBefore)->SetActive(look == kBefore);
        fish.at(0)->childrens.at(kAfter)->SetActive(look == kAfter);
    }
};
TRICKLET_COMPONENT(Level_347);

}  // namespace tricklet
