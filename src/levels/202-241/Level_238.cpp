#include "levels/kit/HitEffect.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Scrub every piece of `roadCells` clean by rubbing the sponge `ctrlCell` to and fro over it: each change
/// of direction cleans the piece under its `LRCtrlAnchor`. The mud blob `slimCell` only splashes when hit,
/// and sits on one of the pieces until he is dragged off it.
///
/// A road piece is named "road", and the first of its `childrens` is the clean road. Letting go of a piece
/// of `cellTrans` sends it home with a cross.
class Level_238 : public Puzzle {
    static constexpr float kBackSeconds = 0.5f;
    static constexpr std::string_view kRoad = "road";

    Ref<OperateCell> ctrlCell, slimCell;
    std::vector<Ref<Node>> cellTrans, damageTP_0;
    std::vector<Ref<OperateCell>> roadCells;
    Ref<HitEffect> hit;

    /// A change of direction is waiting to scrub; a blow is still shaking the scene.
    bool erasure = false, shark = false;
    std::vector<Ref<OperateCell>> erasureCells;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("slimCell", slimCell)("cellTrans", cellTrans)("roadCells", roadCells);
        f("damageTP_0", damageTP_0)("hit", hit);
        f.State("scrubbed", erasureCells);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        erasure = shark = false;
        hit->Init(content);
        for (const Ref<OperateCell>& road : roadCells) road->childrens.at(0)->SetActive(false);
        PutHome(cellTrans);
        erasureCells.clear();
    }

    void OnErasure() override {
        Puzzle::OnErasure();
        if (target == ctrlCell) erasure = true;
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (win || mask || !std::exchange(erasure, false)) return;
        const Ref<OperateCell> under = UiHitted(ctrlCell->LRCtrlAnchor->Position(), 1);
        if (!under || under->GetNode().Name() != kRoad) return;
        if (std::ranges::count(erasureCells, under) == 0) {
            erasureCells.push_back(under);
            if (erasureCells.size() >= roadCells.size()) Solve(content);
        }
        under->childrens.at(0)->SetActive(true);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        erasure = false;
        if (win || mask || !target) return;
        if (IndexInName(target, cellTrans.size())) Reject(target, kBackSeconds);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || cell != slimCell) return;
        shark = true;
        hit->Play(slimCell, HitEffect::Bump(damageTP_0), [this] {
            shark = false;
            slimCell->CanMove = true;
        });
    }
};
TRICKLET_COMPONENT(Level_238);

}  // namespace tricklet
