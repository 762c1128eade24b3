#include "levels/kit/Decoys.h"

namespace tricklet {

/// A swipe down that starts on `kuzi` changes `boy` (`childrens` 0 to 1) and `chizi` (1 to 2), and the level
/// is won 2 s later. A swipe up or sideways on `kuzi`, a tap on any piece and a dropped decoy show a cross.
class Level_341 : public DecoyPuzzle {
    enum Boy { kBoyBefore, kBoyAfter };
    enum Ruler { kRulerBefore = 1, kRulerAfter = 2 };
    static constexpr float kWinAfter = 2;

    Ref<OperateCell> boy, chizi, kuzi;

    /// The trousers are down.
    bool canWin = false;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("boy", boy)("chizi", chizi)("kuzi", kuzi);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        Show(boy, kBoyBefore, kBoyAfter);
        Show(chizi, kRulerBefore, kRulerAfter);
        PutDecoysBack();
    }

    static void Show(const Ref<OperateCell>& cell, int shown, int hidden) {
        cell->childrens.at(static_cast<std::size_t>(shown))->SetActive(true);
        cell->childrens.at(static_cast<std::size_t>(hidden))->SetActive(false);
    }
    bool SwipesTrousers() const { return target == kuzi && Input::I().IsPointerHeld(); }

    void OnUDErasure() override {
        if (!SwipesTrousers()) return;
        if (swipe.currentUDVector == slideVector::up) return Fail(kuzi->Position());
        if (canWin) return;
        canWin = true;
        Show(boy, kBoyAfter, kBoyBefore);
        Show(chizi, kRulerAfter, kRulerBefore);
        StartRoutine(Wait2S());
    }
    void OnLRErasure() override {
        if (SwipesTrousers()) Fail(kuzi->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin) return;
        if (cell) Fail(cell->Position());
        target = {};
    }
    void OnRelease() override {
        if (!win && !canWin) ReturnDecoy();
    }

    Routine Wait2S() {
        co_yield Seconds{kWinAfter};
        if (canWin) Solve(boy->Position());
    }
};
TRICKLET_COMPONENT(Level_341);

}  // namespace tricklet
