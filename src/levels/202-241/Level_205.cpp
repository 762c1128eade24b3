#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Two fingers tip the vessel, `waterCell`; past `winLimit` degrees it pours from its spout, `checkAn`. When
/// the spout is over the cup's opening, `cupCheckCell`, the cup fills for 2 s and the level is won; pouring
/// anywhere else brings a cross after a second, and the vessel flies home. The vessel stands upright again
/// whenever no finger holds it, though a cup that is filling goes on filling.
///
/// A finger on the opening carries the cup. The cup's own name is no index, so it stays where it is put;
/// the vessel is named by its index in `cellTrans`, and a vessel let go of without a pour flies home with a
/// cross.
class Level_205 : public Puzzle {
    static constexpr float kFillPerSecond = 0.5f, kLoseDelay = 1, kHomeSeconds = 0.5f;

    Ref<OperateCell> cupCell, cupCheckCell, waterCell;
    /// The spout; the stream, and where it hangs from.
    Ref<Node> checkAn, river, rootAn;
    Ref<Slider> waterSlider;
    float winLimit = 10;
    std::vector<Ref<Node>> cellTrans;

    bool addWater = false;
    std::vector<int> cellSiblings;
    float waterValue = 0;
    /// A wrong pour is being dealt with. Shared by every instance, and cleared by `Init`.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline bool isLose = false;

    void Bind(Fields& f) override {
        f("cupCell", cupCell)("cupCheckCell", cupCheckCell)("waterCell", waterCell)("checkAn", checkAn);
        f("river", river)("rootAn", rootAn)("waterSlider", waterSlider)("winLimit", winLimit);
        f("cellTrans", cellTrans);
        f.State("addWater", addWater)("waterValue", waterValue)("isLose", isLose);
    }
    void Init() override {
        Puzzle::Init();
        addWater = isLose = false;
        waterValue = 0;
        waterSlider->SetValue(0);
        if (cellSiblings.empty()) {
            RequireIndexNames(cellTrans, "cellTrans");
            for (const Ref<Node>& piece : cellTrans) cellSiblings.push_back(piece->SiblingIndex());
        }
        PutHome(cellTrans);
        Deactivate(river);
        waterCell->SetRotation(0);
    }
    void OnPress() override {
        if (target == cupCheckCell) target = cupCell;
        if (target) target->GetNode().BringToFront();
    }
    void OnDrag() override {
        addWater = false;
        Deactivate(river);
        if (target != waterCell) return;
        const float turn = WrapDegrees(waterCell->Rotation());
        if (std::min(turn, 360 - turn) <= winLimit) return;
        Activate(river);
        if (UiHitted(checkAn->Position(), 0) == cupCheckCell) {
            addWater = true;
        } else if (!isLose) {
            isLose = true;
            StartRoutine(SpiltPour());
        }
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (addWater) {
            waterValue += Time::kStep * kFillPerSecond;
            if (waterValue > 1) {
                waterValue = 1;
                addWater = false;
                Solve();
            }
            waterSlider->SetValue(waterValue);
        }
        river->SetPosition(rootAn->Position());
        if (target != waterCell && target2 != waterCell) {
            Deactivate(river);
            waterCell->SetRotation(0);
        }
    }
    void OnRelease() override {
        if (!target || win || addWater) return;
        if (const auto n = IndexInName(target, cellTrans.size())) {
            Fail(target);
            SendHomeInOrder(*n);
        }
        target = target2 = nullptr;
    }

    /// A second after a pour beside the cup: the cross, and the vessel goes home.
    Routine SpiltPour() {
        for (float waited = 0; waited < kLoseDelay; waited += Time::kStep) co_yield NextStep{};
        if (const auto n = IndexInName(waterCell, cellTrans.size())) {
            Fail(waterCell);
            SendHomeInOrder(*n, [] { isLose = false; });
        }
        target = target2 = nullptr;
    }
    void SendHomeInOrder(std::size_t n, std::function<void()> then = {}) {
        SendHome(cellTrans[n], kHomeSeconds, {this, [this, n, then = std::move(then)] {
                                                  cellTrans[n]->SetSiblingIndex(cellSiblings.at(n));
                                                  if (then) then();
                                              }});
    }
};
TRICKLET_COMPONENT(Level_205);

}  // namespace tricklet
