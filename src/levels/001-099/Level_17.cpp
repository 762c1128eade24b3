#include "level/question/LevelLanguageBase.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop all of `cells` into the box, where they spin away. The question is one of them.
class Level_17 : public Puzzle {
    Ref<OperateCell> boxCell;
    std::vector<Ref<OperateCell>> cells;
    std::vector<Ref<Node>> cellTrans;
    Ref<Node> textTran;
    std::vector<Ref<OperateCell>> touchingBox_;
    int dropped_ = 0;

    void Bind(Fields& f) override {
        f("boxCell", boxCell)("cells", cells)("cellTrans", cellTrans)("textTran", textTran);
    }
    void Start() override {
        for (const Ref<OperateCell>& cell : cells) {
            cell->ColliderEnterAction.Connect(this, [this, cell](const std::string& other) {
                if (IsBox(other)) touchingBox_.push_back(cell);
            });
            cell->ColliderExitAction.Connect(this, [this, cell](const std::string& other) {
                if (IsBox(other)) std::erase(touchingBox_, cell);
            });
        }
        InitLimitCells(cells);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(textTran);
        ShuffleHomes(cellTrans);
    }
    void OnRelease() override {
        for (const Ref<OperateCell>& cell : std::exchange(touchingBox_, {})) {
            cell->GetNode().SetHittable(false);
            cell->HideAction = {this, [this, cell, last = ++dropped_ == std::ssize(cells)] {
                                    cell->SetActive(false);
                                    if (last) Solve();
                                }};
            cell->PlayHideAnim(true);
            Cue("dropped");
        }
    }
    bool IsBox(const std::string& name) const { return name == boxCell->GetNode().Name(); }
};
TRICKLET_COMPONENT(Level_17);

class Level_17_Language : public LevelLanguageBase {};
TRICKLET_COMPONENT(Level_17_Language);

}  // namespace tricklet
