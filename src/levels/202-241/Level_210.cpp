#include <cmath>

#include <fmt/format.h>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/RemoteDrag.h"

namespace tricklet {

/// Tap the tree `resultTree` `winLimit` times in a row, each tap less than `timeCold` after the one before,
/// and the key `keyCell` drops from `keyOriPos` to `keyShowPos`; drop it on the lock `checkcell` and it
/// settles at `keyWinPos`. Dragging `mouseCell` moves `controlTarget` by the pointer's movement times
/// `speed`, kept inside the play area. A piece of `cellTrans` dropped anywhere else goes back to its marker
/// in `cellOriPos`. Cues "shaken1", "shaken2", ... at each tap of a series that has not yet dropped the key,
/// "settled" when such a series breaks off, and "dropped" when the key falls.
class Level_210 : public Puzzle {
    static constexpr float timeCold = 0.5f, kShakeSeconds = 0.5f, kShakeDegrees = 10, kSettleRate = 10;
    static constexpr float kGlideSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> mouseCell, resultTree, keyCell, checkcell;
    Ref<Node> keyOriPos, keyShowPos, keyWinPos, controlTarget, treeTran;
    std::vector<Ref<Node>> cellTrans, cellOriPos;
    float speed = 1;
    int winLimit = 5;

    /// The key has dropped.
    bool canWin = false;
    /// The tree is settling back after a shake.
    bool shakeEnd = false;
    TapSeries taps_;
    RemoteDrag drag_;
    Tween shake_;

    void Bind(Fields& f) override {
        f("mouseCell", mouseCell)("resultTree", resultTree)("keyCell", keyCell)("checkcell", checkcell);
        f("keyOriPos", keyOriPos)("keyShowPos", keyShowPos)("keyWinPos", keyWinPos);
        f("controlTarget", controlTarget)("treeTran", treeTran)("cellTrans", cellTrans)("cellOriPos",
                                                                                        cellOriPos);
        f("speed", speed)("winLimit", winLimit);
        f.State("canWin", canWin);
    }
    void Start() override {
        InitLimitCells({controlTarget});
        RequireIndexNames(cellTrans, "cellTrans");
    }
    void Init() override {
        Puzzle::Init();
        canWin = shakeEnd = false;
        taps_ = {};
        PutOnMarkers(cellTrans, cellOriPos);
        keyCell->GetNode().SetActive(false);
        keyCell->GetNode().SetHittable(false);
        shake_.Kill();
        treeTran->SetRotation(0);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (taps_.Step(timeCold) && !canWin) Cue("settled");
        if (!shakeEnd) return;
        const float rotation = treeTran->Rotation();
        if (std::abs(rotation) < 1) {
            treeTran->SetRotation(0);
            shakeEnd = false;
        } else {
            treeTran->SetRotation(rotation - rotation * Time::kStep * kSettleRate);
        }
    }
    void OnPress() override {
        Puzzle::OnPress();
        if (target == mouseCell) drag_.Grab(controlTarget, Input::I().Pointer());
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target == mouseCell) drag_.Follow(Input::I().Pointer(), speed);
    }
    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (cell != resultTree) return;
        shake_.Kill();
        shakeEnd = false;
        shake_ = Animate(treeTran).ShakeRotation(kShakeDegrees, kShakeSeconds).OnComplete([this] {
            shakeEnd = true;
        });
        if (canWin) return;
        if (const int series = taps_.Tap(resultTree); series >= winLimit) {
            DropKey();
        } else {
            Cue(fmt::format("shaken{}", series));
        }
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        drag_.Release();
        if (!target) return;
        if (target == keyCell && PieceUnder(keyCell) == checkcell) {
            Decide();
            Glide(keyCell, keyWinPos->Position(), kGlideSeconds,
                  {this, [this] { Solve(content, kWinDelay); }});
        } else if (!win && target != resultTree) {
            RejectToMarker(target, cellOriPos, kGlideSeconds);
        }
    }

    void DropKey() {
        canWin = true;
        Cue("dropped");
        keyCell->SetPosition(keyOriPos->Position());
        keyCell->GetNode().SetActive(true);
        StartRoutine(MoveTo(keyCell, keyShowPos, kGlideSeconds,
                            {this, [this] { keyCell->GetNode().SetHittable(true); }}));
    }
};
TRICKLET_COMPONENT(Level_210);

}  // namespace tricklet
