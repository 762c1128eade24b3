#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each child of `haiziTrans` holds the present of the same place in `tangTrans`; one pulled at least
/// `movedis` from where it began stays where it is let go, and its child shows `childrens[2]`, and that is
/// all. A swipe to the right that starts on `mama` shows her `childrens[1]` and `duzi`, which is then tapped
/// to win; a swipe to the left or up or down on her, and any other tap, show a cross.
class Level_340 : public Puzzle {
    enum Picture { kHolding = 1, kWithout = 2 };

    float movedis = 150;
    Ref<OperateCell> mama, duzi;
    std::vector<Ref<OperateCell>> haiziTrans, tangTrans;

    bool canWin = false;
    std::vector<Vec2> mOldPos;

    void Bind(Fields& f) override {
        f("movedis", movedis)("mama", mama)("duzi", duzi)("haiziTrans", haiziTrans)("tangTrans", tangTrans);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        if (mOldPos.empty()) {
            for (const Ref<OperateCell>& present : tangTrans) mOldPos.push_back(present->Position());
        }
        for (std::size_t i = 0; i < tangTrans.size(); ++i) {
            tangTrans[i]->SetPosition(mOldPos[i]);
            tangTrans[i]->SetActive(true);
        }
        for (const Ref<OperateCell>& child : haiziTrans) Show(child, kHolding, kWithout);
        Show(mama, 0, 1);
        Deactivate(duzi);
    }

    static void Show(const Ref<OperateCell>& cell, int shown, int hidden) {
        cell->childrens.at(static_cast<std::size_t>(shown))->SetActive(true);
        cell->childrens.at(static_cast<std::size_t>(hidden))->SetActive(false);
    }
    bool SwipesMum() const { return target == mama && Input::I().IsPointerHeld(); }

    void OnRelease() override {
        if (win || !target) return;
        const auto present = std::ranges::find(tangTrans, target);
        if (present == tangTrans.end()) return;
        const auto i = static_cast<std::size_t>(present - tangTrans.begin());
        if (Distance(target->Position(), mOldPos[i]) >= movedis) Show(haiziTrans.at(i), kWithout, kHolding);
    }
    void OnLRErasure() override {
        if (!SwipesMum()) return;
        if (swipe.currentLRVector == slideVector::left) return Fail(mama->Position());
        canWin = true;
        Show(mama, 1, 0);
        Activate(duzi);
        Cue("opened");
    }
    void OnUDErasure() override {
        if (SwipesMum()) Fail(mama->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win) return;
        if (cell && cell == duzi && canWin) {
            Solve(duzi);
        } else if (cell) {
            Fail(cell->Position());
        }
        target = {};
    }
};
TRICKLET_COMPONENT(Level_340);

}  // namespace tricklet
