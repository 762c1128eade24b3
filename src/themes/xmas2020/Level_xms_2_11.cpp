#include "engine/motion/ClipPlayer.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Sweep the snowdrift, `checkCell`, off the sleigh. The bath and the skis join into something that is no
/// sleigh.
class Level_xms_2_11 : public Level_xms_2_base {
    static constexpr std::string_view maskAni = "animation";
    static constexpr int kStrokesPerStage = 4;

    /// The brush, `clearCell`, sweeps at its `LRCtrlAnchor`.
    Ref<OperateCell> checkCell, clearCell, fakeTopCell, fakeDownCell, fakeCell;
    /// Thick, thin and gone.
    std::vector<Ref<Node>> snowTrans;
    Ref<ClipPlayer> maskSpine;
    int strokes = 0;
    /// The brush has turned round since it last moved.
    bool erasure = false;
    /// The brush has cleared the snow, and has not been put down since.
    bool snowFlag = false;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("checkCell", checkCell)("clearCell", clearCell)("snowTrans", snowTrans)("maskSpine", maskSpine);
        f("fakeTopCell", fakeTopCell)("fakeDownCell", fakeDownCell)("fakeCell", fakeCell);
    }
    void Init() override {
        Level_xms_2_base::Init();
        strokes = 0;
        erasure = snowFlag = false;
        Activate({resultCell, fakeTopCell, fakeDownCell});
        Deactivate({fakeCell, maskSpine});
        ActivateOnly(snowTrans, 0);
    }
    void OnPress() override {
        if (target == clearCell) clearCell->SetRotation(90);
    }
    void OnErasure() override { erasure = target == clearCell; }
    void OnCarry() override {
        if (!std::exchange(erasure, false) || PieceUnder(clearCell->LRCtrlAnchor) != checkCell) return;
        const int last = static_cast<int>(snowTrans.size()) - 1;
        ActivateOnly(snowTrans, std::min(++strokes / kStrokesPerStage, last));
        if (strokes == last * kStrokesPerStage) snowFlag = true;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
    void OnDrop() override {
        if (TryFrame()) return;
        if (target == fakeTopCell && PieceUnder(target) == fakeDownCell) return Join(fakeDownCell);
        if (target == fakeDownCell && UiHitted(target->Position(), 0) == fakeTopCell)
            return Join(fakeTopCell);

        clearCell->SetRotation(0);
        if (!std::exchange(snowFlag, false)) return ReturnHome(kSlowReturn);
        resultCell->GetNode().BringToFront();
        SendHome(clearCell, kSlowReturn);
    }

    void Join(Ref<Node> at) {
        Deactivate({fakeTopCell, fakeDownCell});
        Activate({fakeCell, maskSpine});
        fakeCell->SetPosition(at->Position());
        maskSpine->SetPosition(at->Position());
        maskSpine->Play(maskAni);
        Animate(fakeCell)
            .Spin(180, 0.175f)
            .SetEase(Ease::OutSine)
            .SetLoops(4, Loop::Incremental)
            .OnComplete([this] { maskSpine->SetActive(false); });
    }
};
TRICKLET_COMPONENT(Level_xms_2_11);

}  // namespace tricklet
