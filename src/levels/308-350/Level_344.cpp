#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub the feather `yumao` over the ticklish spot `nao`: at the second stroke over it, `man` laughs
/// (`childrens[4]` alone) and the money `qian` shows, which is tapped to win. The stick `bang` dropped on the
/// man only makes him cross (`childrens[3]`); it always goes back with a cross, and so does the feather while
/// he is not yet laughing. Taps on other pieces show a cross.
class Level_344 : public Puzzle {
    enum Picture { kAsleep = 1, kSnoring = 2, kCross = 3, kLaughing = 4 };
    static constexpr float kBackSeconds = 0.5f;
    static constexpr int kStrokes = 2;

    Ref<OperateCell> man, qian, bang, yumao, nao;

    bool canWin = false;
    /// Strokes of the feather over the spot.
    int count = 0;

    void Bind(Fields& f) override {
        f("man", man)("qian", qian)("bang", bang)("yumao", yumao)("nao", nao);
        f.State("canWin", canWin)("count", count);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        count = 0;
        Deactivate(qian);
        ShowPicture(kAsleep, true);
        ShowPicture(kSnoring, true);
        ShowPicture(kCross, false);
        ShowPicture(kLaughing, false);
        for (const Ref<OperateCell>& tool : {bang, yumao}) Animate(tool).Kill();
        PutHome({bang, yumao});
    }

    void ShowPicture(Picture picture, bool shown) { man->childrens.at(picture)->SetActive(shown); }

    void OnErasure() override {
        if (target != yumao || !Input::I().IsPointerHeld() || canWin || PieceUnder(yumao) != nao) return;
        if (++count < kStrokes) return;
        canWin = true;
        ShowPicture(kAsleep, false);
        ShowPicture(kSnoring, false);
        ShowPicture(kCross, false);
        ShowPicture(kLaughing, true);
        Activate(qian);
    }
    void OnRelease() override {
        if (win) return;
        if (target == bang) {
            if (PieceUnder(bang) == man) {
                ShowPicture(kSnoring, false);
                ShowPicture(kCross, true);
            }
            Reject(bang, kBackSeconds);
        } else if (target == yumao) {
            count = 0;
            SendHome(yumao, kBackSeconds);
            if (!canWin) Fail(yumao);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || !cell) return;
        if (cell == qian && canWin) {
            Solve(AnchorOf(qian));
        } else {
            Fail(AnchorOf(cell));
        }
        target = {};
    }
};
TRICKLET_COMPONENT(Level_344);

}  // namespace tricklet
