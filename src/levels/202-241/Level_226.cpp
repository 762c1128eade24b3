#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pinch the closed box `scaleCell` to `showScale` or more and it opens, with the tick `getTickCell` in it.
/// Held, that tick is carried as `resultTickCell`, whose head is its `LRCtrlAnchor`; rubbed fast with its
/// head on the striking surface `erasureTickCell`, it lights. Dropped with its head on the candle
/// `checkCell`, lit or not, it wins; anywhere else it goes back to `tickOriPos`, and a piece of `cellTrans`
/// let go without a pinch is a cross. They are named by index.
class Level_226 : public Puzzle {
    Ref<OperateCell> scaleCell, getTickCell, erasureTickCell, resultTickCell, checkCell;
    float minScale = 0.3f, maxScale = 2, showScale = 1;
    Ref<Node> openTran, closeTran, fireTran, tickOriPos, candleFire;
    std::vector<Ref<Node>> cellTrans;

    bool erasure = false, canWin = false, isScale = false;
    std::optional<Vec2> oriScale;

    void Bind(Fields& f) override {
        f("scaleCell", scaleCell)("getTickCell", getTickCell)("erasureTickCell", erasureTickCell);
        f("resultTickCell", resultTickCell)("checkCell", checkCell)("minScale", minScale)("maxScale",
                                                                                          maxScale);
        f("showScale", showScale)("openTran", openTran)("closeTran", closeTran)("fireTran", fireTran);
        f("tickOriPos", tickOriPos)("candleFire", candleFire)("cellTrans", cellTrans);
        f.State("lit", canWin);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        isScale = false;
        Node& box = scaleCell->GetNode();
        if (!oriScale) oriScale = box.Scale();
        box.SetScale(*oriScale);
        openTran->SetActive(false);
        closeTran->SetActive(true);
        getTickCell->thisBtn->SetInteractable(true);
        canWin = false;
        Deactivate({fireTran, candleFire, resultTickCell});
        erasure = false;
        PutHome(cellTrans);
    }

    bool HoldsTick() const { return target && (target == getTickCell || target == resultTickCell); }
    /// What the carried tick's head lies on.
    Ref<OperateCell> UnderHead() { return UiHitted(resultTickCell->LRCtrlAnchor->Position(), 1); }

    void OnScale(float value) override {
        if (target != scaleCell) return;
        isScale = true;
        Node& box = scaleCell->GetNode();
        Vec2 scale = box.Scale() + Vec2{value, value};
        if (scale.x < minScale) scale = {minScale, minScale};
        if (scale.x > maxScale) scale = {maxScale, maxScale};
        box.SetScale(scale);
        if (scale.x < showScale) return;
        openTran->SetActive(true);
        getTickCell->GetNode().SetActive(true);
        closeTran->SetActive(false);
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (!HoldsTick()) return;
        if (target == getTickCell) {
            resultTickCell->GetNode().SetActive(true);
            resultTickCell->GetNode().SetPosition(Input::I().Pointer());
            getTickCell->GetNode().SetActive(false);
        }
        if (erasure && !canWin && UnderHead() == erasureTickCell) {
            fireTran->SetActive(true);
            canWin = true;
            Cue("struck");
        }
    }
    void OnErasureWithSpLimit() override {
        if (!canWin && HoldsTick()) erasure = true;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        erasure = false;
        if (HoldsTick()) {
            if (UnderHead() == checkCell) {
                candleFire->SetActive(true);
                resultTickCell->GetNode().SetActive(false);
                Solve(checkCell);
            } else {
                Glide(resultTickCell, tickOriPos->Position(), 0.5f);
            }
        }
        if (IndexInName(target->GetNode(), cellTrans.size()) && !isScale) {
            SendHome(target, 0.5f);
            Fail(target);
        }
        isScale = false;
    }
};
TRICKLET_COMPONENT(Level_226);

}  // namespace tricklet
