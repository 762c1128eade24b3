#include "levels/kit/LockPad.h"

namespace tricklet {

/// No code opens the door: every OK on the lock's pad gives a cross. The man is too big for the doorway
/// `winCell`: pinch him down to `showScale` or smaller (never below `minScale`, never above `maxScale`) and
/// let go of him on it, and he walks through to `manWinPOs`.
class Level_312 : public LockPad {
    static constexpr float kWalkSeconds = 0.5f;

    Ref<OperateCell> winCell;
    Ref<Node> manWinPOs;
    float minScale = 1, maxScale = 2.5f, showScale = 2;

    /// The man is small enough; the last gesture scaled him.
    bool canWin = false, isScale = false;
    std::optional<Vec2> oriScale;

    void Bind(Fields& f) override {
        LockPad::Bind(f);
        f("winCell", winCell)("manWinPOs", manWinPOs);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("canWin", canWin);
    }
    void Init() override {
        LockPad::Init();
        canWin = isScale = false;
        if (!oriScale) oriScale = manCell->Scale();
        manCell->SetScale(*oriScale);
    }

    void OkBtnClick(const std::string& /*typed*/) override {
        ShowClose(false);
        ZoomOut([this] {
            Fail(content);
            Cue("refused");
            isInput = mask = false;
        });
    }

    void OnScale(float value) override {
        LockPad::OnScale(value);
        if (win || mask || target != manCell) return;
        isScale = true;
        canWin = Pinch(manCell, value, minScale, maxScale) <= showScale;
    }

    void OnClick(Ref<OperateCell> cell) override {
        LockPad::OnClick(cell);
        if (win || mask || !target) return;
        if (target == lockCell && !isInput) {
            Cue("typing");
            ZoomIn();
        } else if (target != manCell && !isScale) {
            Fail(target);
        }
    }
    void OnRelease() override {
        LockPad::OnRelease();
        if (win || mask || !target) return;
        if (target == manCell && canWin && PieceUnder(manCell) == winCell) {
            Decide();
            Glide(manCell, manWinPOs->Position(), kWalkSeconds, {this, [this] { Solve(content); }});
        } else if (!isScale) {
            Fail(target);
            StartRoutine(MoveTo(manCell, manOriPos, kBackSeconds));
        }
        isScale = false;
    }
};
TRICKLET_COMPONENT(Level_312);

}  // namespace tricklet
