#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each child of `haiziTrans` holds the candy of the same place in `tangTrans`. A candy pulled at least
/// `movedis` from where it began stays where it is let go, and its child shows `childrens[2]`; the third one
/// also makes `mama` react, and from then on tapping the third child wins. Any other tap shows a cross.
class Level_339 : public Puzzle {
    enum Picture { kHolding = 1, kWithout = 2 };
    static constexpr std::size_t kTheOne = 2;

    float movedis = 150;
    Ref<OperateCell> mama;
    std::vector<Ref<OperateCell>> haiziTrans, tangTrans;

    bool canWin = false;
    std::vector<Vec2> mOldPos;

    void Bind(Fields& f) override {
        f("movedis", movedis)("mama", mama)("haiziTrans", haiziTrans)("tangTrans", tangTrans);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        if (mOldPos.empty()) {
            for (const Ref<OperateCell>& candy : tangTrans) mOldPos.push_back(candy->Position());
        }
        for (std::size_t i = 0; i < tangTrans.size(); ++i) {
            tangTrans[i]->SetPosition(mOldPos[i]);
            tangTrans[i]->SetActive(true);
        }
        for (const Ref<OperateCell>& child : haiziTrans) Show(child, kHolding, kWithout);
        Show(mama, 0, 1);
    }

    static void Show(const Ref<OperateCell>& cell, int shown, int hidden) {
        cell->childrens.at(static_cast<std::size_t>(shown))->SetActive(true);
        cell->childrens.at(static_cast<std::size_t>(hidden))->SetActive(false);
    }

    void OnRelease() override {
        if (win || !target) return;
        const auto candy = std::ranges::find(tangTrans, target);
        if (candy == tangTrans.end()) return;
        const auto i = static_cast<std::size_t>(candy - tangTrans.begin());
        if (Distance(target->Position(), mOldPos[i]) < movedis) return;
        if (i == kTheOne) {
            canWin = true;
            Show(mama, 1, 0);
        }
        Show(haiziTrans.at(i), kWithout, kHolding);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win) return;
        if (cell && cell == haiziTrans.at(kTheOne) && canWin) {
            Solve(cell);
        } else if (cell) {
            Fail(cell->Position());
        }
        target = {};
    }
};
TRICKLET_COMPONENT(Level_339);

}  // namespace tricklet
