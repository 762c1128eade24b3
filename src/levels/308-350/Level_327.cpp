#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A row of things. One named "la" shakes at a tap and breaks open at the third tap in a row on it, none more
/// than `timeCold` after the one before; the others only earn a cross. When all but one of the row are open,
/// the key lies at the anchor of the last one opened, and a tap on it wins.
///
/// Each "la" has `childrens` [0] whole and [1] open. The whole look's own children are its cracks, one more
/// shown at each tap of a series, so the picture says how far it has got; they close again when the series
/// moves to another thing or lapses, and one that lapses a tap short cues "nearMiss".
class Level_327 : public Puzzle {
    static constexpr int kOpenTaps = 3;

    std::vector<Ref<OperateCell>> cellTrans;
    Ref<OperateCell> keyCell;
    float timeCold = 0.6f, shakeSp = 0.3f, shakeRo = 20;

    bool timing = false;
    float timmer = 0;
    int clickIndex = 0, winIndex = 0;
    Ref<OperateCell> tTempCell, cracked;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("keyCell", keyCell)("timeCold", timeCold)("shakeSp", shakeSp);
        f("shakeRo", shakeRo);
        f.State("clickIndex", clickIndex)("winIndex", winIndex)("timing", timing);
    }
    void Init() override {
        Puzzle::Init();
        for (const Ref<OperateCell>& cell : cellTrans) {
            if (IsBreakable(cell)) {
                Animate(cell).Kill();
                cell->GetNode().SetRotation(0);
                cell->GetNode().SetHittable(true);
                ActivateOnly(cell->childrens, 0);
            }
        }
        PutHome(cellTrans);
        Deactivate(keyCell);
        timing = false;
        tTempCell = {};
        clickIndex = 0;
        winIndex = static_cast<int>(cellTrans.size()) - 1;
        ShowCracks({});
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!timing) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        if (clickIndex == kOpenTaps - 1) Cue("nearMiss");
        timing = false;
        clickIndex = 0;
        timmer = 0;
        ShowCracks({});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        timmer = 0;
        if (IsBreakable(cell)) {
            Tap(cell);
        } else if (cell == keyCell) {
            Solve(keyCell, 0.5f);
        } else {
            Fail(cell);
        }
        tTempCell = cell;
    }

    static bool IsBreakable(const Ref<OperateCell>& cell) { return cell->GetNode().Name() == "la"; }

    void Tap(const Ref<OperateCell>& cell) {
        timing = true;
        clickIndex = cell == tTempCell ? clickIndex + 1 : 1;
        if (clickIndex < kOpenTaps) {
            Animate(cell).Kill();
            Animate(cell).ShakeRotation(shakeRo, shakeSp, {.vibrato = 10, .randomness = 90, .fadeOut = true});
            ShowCracks(cell);
            return;
        }
        cell->GetNode().SetHittable(false);
        ShowCracks({});
        ActivateOnly(cell->childrens, 1);
        Cue("opened");
        if (--winIndex > 0) return;
        keyCell->GetNode().SetPosition(
            (cell->LRCtrlAnchor ? cell->LRCtrlAnchor : Ref<Node>(cell))->Position());
        Activate(keyCell);
    }
    /// On `cell`, as many cracks as the taps of its series, and none on the thing cracked before; none at all
    /// without a cell.
    void ShowCracks(const Ref<OperateCell>& cell) {
        if (cracked && cracked != cell) ActivateFirst(CracksOf(cracked), 0);
        cracked = cell;
        if (cell) ActivateFirst(CracksOf(cell), clickIndex);
    }
    static std::vector<Ref<Node>> CracksOf(const Ref<OperateCell>& cell) {
        return cell->childrens.empty() ? std::vector<Ref<Node>>{} : cell->childrens.front()->Children();
    }
};
TRICKLET_COMPONENT(Level_327);

}  // namespace tricklet
