#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A tap on the light `hongdeng` turns on its two lamps, half a second apart; half a second after the
/// second the man `man` changes and the newspaper `baozhi` can be seen, which a tap then takes. Anything else
/// tapped is a cross at its mark, and every stroke of a rub over the trousers `kuzi` one more, until the
/// newspaper has come.
class Level_350 : public Puzzle {
    enum Picture { kBefore = 1, kAfter = 2 };
    static constexpr float kLampSeconds = 0.5f;

    Ref<OperateCell> man, hongdeng, baozhi, kuzi;

    bool canWin = false;

    void Bind(Fields& f) override {
        f("man", man)("hongdeng", hongdeng)("baozhi", baozhi)("kuzi", kuzi);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        baozhi->SetActive(false);
        man->childrens.at(kBefore)->SetActive(true);
        man->childrens.at(kAfter)->SetActive(false);
        Deactivate({hongdeng->childrens.at(0), hongdeng->childrens.at(1)});
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !cell) return;
        if (cell == baozhi && canWin) {
            Solve(baozhi);
        } else if (cell == hongdeng) {
            StartRoutine(Wait1S());
            return;
        } else {
            Fail(AnchorOf(cell));
        }
        target = {};
    }
    void OnErasure() override {
        Puzzle::OnErasure();
        if (!canWin && target == kuzi) Fail(kuzi->Position());
    }

    /// One lamp, the other, and then the room can be seen.
    Routine Wait1S() {
        hongdeng->childrens.at(0)->SetActive(true);
        Cue("lamp");
        co_yield Seconds{kLampSeconds};
        hongdeng->childrens.at(1)->SetActive(true);
        co_yield Seconds{kLampSeconds};
        canWin = true;
        man->childrens.at(kBefore)->SetActive(false);
        man->childrens.at(kAfter)->SetActive(true);
        baozhi->SetActive(true);
    }
};
TRICKLET_COMPONENT(Level_350);

}  // namespace tricklet
