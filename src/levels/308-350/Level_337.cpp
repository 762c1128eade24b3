#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The pepper `lajiao`, let go within `disLimit` of `targetPos` (anchored positions), is eaten: the woman
/// turns red, and 2 s later breathes out the flame `huoyan`. The flame let go on the woodpile `huodui` lights
/// it, and a second later the level is won. Either let go anywhere else glides back to its start with a
/// cross. A tap is a cross, and opens the matchbox `huochai`, which is empty.
///
/// `childrens`: the woman at rest, hot, breathing fire; the matchbox shut and open; the woodpile's [1]
/// burning.
class Level_337 : public Puzzle {
    static constexpr float kBack = 0.5f, kHeatUp = 2, kWinAfter = 1;

    Ref<OperateCell> lady, lajiao, huochai, huodui, huoyan;
    Ref<Node> oldPos, targetPos, huoyanOldPos;
    int disLimit = 100;

    bool canWin = false;

    void Bind(Fields& f) override {
        f("lady", lady)("lajiao", lajiao)("huochai", huochai)("huodui", huodui)("huoyan", huoyan);
        f("oldPos", oldPos)("targetPos", targetPos)("huoyanOldPos", huoyanOldPos)("disLimit", disLimit);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        ActivateOnly(lady->childrens, 0);
        lajiao->GetNode().SetPosition(oldPos->Position());
        Activate(lajiao);
        Animate(lajiao).Kill();
        ActivateOnly(huochai->childrens, 0);
        huodui->childrens.at(1)->SetActive(false);
        Deactivate(huoyan);
        Animate(huoyan).Kill();
        huoyan->GetNode().SetPosition(huoyanOldPos->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || canWin || !cell) return;
        if (cell == huochai) ActivateOnly(huochai->childrens, 1);
        Fail(cell);
        target = {};
    }
    void OnRelease() override {
        if (win || mask || canWin) return;
        if (target == lajiao) return DropPepper();
        if (target == huoyan) DropFlame();
    }

    void DropPepper() {
        const float off = Distance(lajiao->GetNode().AnchoredPosition(), targetPos->AnchoredPosition());
        if (off > static_cast<float>(disLimit)) {
            Glide(lajiao, oldPos->Position(), kBack);
            return Fail(lajiao);
        }
        Deactivate(lajiao);
        ActivateOnly(lady->childrens, 1);
        StartRoutine(Wait2S(kHeatUp));
    }
    void DropFlame() {
        if (PieceUnder(huoyan) != huodui) {
            StartRoutine(MoveTo(huoyan, huoyanOldPos, kBack));
            return Fail(huoyan);
        }
        mask = canWin = true;
        Deactivate(huoyan);
        huodui->childrens.at(1)->SetActive(true);
        StartRoutine(Wait1S(kWinAfter));
    }
    Routine Wait2S(float seconds) {
        co_yield Seconds{seconds};
        ActivateOnly(lady->childrens, 2);
        Activate(huoyan);
    }
    Routine Wait1S(float seconds) {
        co_yield Seconds{seconds};
        if (canWin) Solve(huodui->GetNode().Position());
    }
};
TRICKLET_COMPONENT(Level_337);

}  // namespace tricklet
