#include "levels/kit/SunPuzzle.h"

namespace tricklet {

/// The man will not see that it is day. Two things in either order: the sun dragged to its place, where its
/// halo pulses, and `MTrans[0]` pulled at least `movedis` pixels off him. Once both are done the halo rests,
/// he is up (`jiamangren`'s `childrens` [1] in place of [0]) and a tap on him wins; any other tap, or one on
/// him too soon, is a cross. Any piece of `MTrans` pulled far enough goes; one pulled less stays where it
/// was let go.
class Level_338 : public SunPuzzle {
    static constexpr float kRestAfter = 1;

    Ref<OperateCell> jiamangren;
    std::vector<Ref<OperateCell>> MTrans;
    float movedis = 150;

    bool canWin = false, ismoved = false;
    std::vector<Vec2> mOldPos;

    void Bind(Fields& f) override {
        BindSun(f);
        f("movedis", movedis)("jiamangren", jiamangren)("MTrans", MTrans);
        f.State("canWin", canWin)("ismoved", ismoved);
    }
    void Init() override {
        SunPuzzle::Init();
        canWin = ismoved = false;
        ResetSun();
        if (mOldPos.empty())
            for (const Ref<OperateCell>& piece : MTrans) mOldPos.push_back(piece->GetNode().Position());
        for (std::size_t i = 0; i < MTrans.size(); ++i) {
            MTrans[i]->GetNode().SetPosition(mOldPos[i]);
            Activate(MTrans[i]);
        }
        ActivateOnly(jiamangren->childrens, 0);
    }
    void OnRelease() override {
        if (win || mask || !target) return;
        if (target == sunCell) {
            if (!SunPlaced()) return RejectSun();
            canWin = true;
            Cue("risen");
            SettleSun([this] {
                if (ismoved) StartRoutine(Wait1S(kRestAfter));
            });
            return;
        }
        const auto piece = std::ranges::find(MTrans, target);
        if (piece == MTrans.end()) return;
        const std::size_t i = piece - MTrans.begin();
        if (Distance(target->GetNode().Position(), mOldPos[i]) < movedis) return;
        Deactivate(target);
        if (i != 0) return;
        ismoved = true;
        Cue("uncovered");
        if (canWin) StartRoutine(Wait1S(0));
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        target = {};
        if (cell == jiamangren && canWin && ismoved) return Solve(jiamangren);
        Fail(cell->GetNode().Position());
    }

    Routine Wait1S(float seconds) {
        co_yield Seconds{seconds};
        StopHalo();
        ActivateOnly(jiamangren->childrens, 1);
    }
};
TRICKLET_COMPONENT(Level_338);

}  // namespace tricklet
