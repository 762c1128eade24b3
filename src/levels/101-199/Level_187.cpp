#include "level/LevelManager.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The answer is the full stop of the level's title: `resultCell` lies on the play screen's answer dot for
/// a number of as many digits as this level's. Any other piece let go of is wrong.
class Level_187 : public Puzzle {
    Ref<OperateCell> resultCell;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTrans;
    /// Put back in the middle of their parents at every start.
    std::vector<Ref<Node>> dolls;

    Ref<Node> pointTran;

    void Bind(Fields& f) override { f("resultCell", resultCell)("cellTrans", cellTrans)("dolls", dolls); }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells(cellTrans);
    }
    void Hide() override {
        if (pointTran) pointTran->SetActive(false);
        Puzzle::Hide();
    }
    void Init() override {
        Puzzle::Init();
        const int level = LevelManager::I().CurrentLevel();
        pointTran = LvPointAns.at(level < 10 ? 0 : level < 100 ? 1 : 2);
        resultCell->SetPosition(pointTran->Position());
        pointTran->SetActive(false);
        PutHome(cellTrans);
        for (const Ref<Node>& doll : dolls) doll->SetLocalPosition({});
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (target != resultCell) return;
        pointTran->SetActive(true);
        Solve({}, 1);
    }
    void OnRelease() override {
        if (!target || target == resultCell) return;
        if (const auto i = IndexInName(target, cellTrans.size()); i && cellTrans[*i] == target) {
            SendHome(target, 0.5f);
        }
        Fail(target);
    }
};
TRICKLET_COMPONENT(Level_187);

}  // namespace tricklet
