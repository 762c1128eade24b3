#include <algorithm>
#include <string>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Find every piece named in `winList` by tapping it, which shows its found mark `childrens[1]`. The one
/// named "2" counts only once `OPECell` has been pulled up or down, which shows `sprites[1]` in `faceImg`; a
/// tap on `OPECell` counts as one on `targetCell`. The pieces `cellTrans` swap places round a ring at every
/// start.
class Level_252 : public Puzzle {
    enum Picture { kBefore, kPulled };
    static constexpr const char* kSpCell = "2";

    Ref<OperateCell> OPECell, targetCell;
    Ref<Image> faceImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<OperateCell>> cellTrans;
    std::vector<std::string> winList;

    std::vector<Vec2> cellPos;
    std::vector<std::string> tempTargetNames;
    bool canWin = false;

    void Bind(Fields& f) override {
        f("OPECell", OPECell)("targetCell", targetCell)("faceImg", faceImg)("sprites", sprites);
        f("cellTrans", cellTrans)("winList", winList);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        tempTargetNames = winList;
        faceImg->SetSprite(sprites.at(kBefore));
        if (cellPos.empty()) {
            for (const Ref<OperateCell>& cell : cellTrans) cellPos.push_back(cell->Position());
        }
        const int n = static_cast<int>(cellTrans.size());
        const int a = Random::Int(0, n);
        for (int k = 0; k < n; ++k) {
            const Ref<OperateCell>& cell = cellTrans[static_cast<std::size_t>(k)];
            cell->SetPosition(cellPos[static_cast<std::size_t>((k - a + n) % n)]);
            cell->childrens.at(1)->SetActive(false);
        }
    }
    void OnDrag() override {
        if (target != OPECell || canWin) return;
        const Vec2 moved = Input::I().Pointer() - checkOnclick;
        if (moved.Length() < onClickLimit || std::abs(moved.y) < swipe.vectorLRLimit) return;
        canWin = true;
        faceImg->SetSprite(sprites.at(kPulled));
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (!target) return;
        if (target == OPECell) target = targetCell;
        const std::string& name = target->Name();
        const auto found = std::ranges::find(tempTargetNames, name);
        if (found != tempTargetNames.end() && (name != kSpCell || canWin)) {
            tempTargetNames.erase(found);
            target->childrens.at(1)->SetActive(true);
        } else {
            Fail(target);
        }
        if (tempTargetNames.empty()) Solve(target);
    }
};
TRICKLET_COMPONENT(Level_252);

}  // namespace tricklet
