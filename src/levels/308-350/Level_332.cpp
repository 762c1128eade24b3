#include "levels/kit/SunPuzzle.h"

namespace tricklet {

/// Dawn: the sun is dragged up to its place, and its halo starts to pulse. At the end of the first pulse
/// `xiaosan` stirs; 3 s later the halo rests, `xiaosan` and every figure of `cellTrans` are up, and half a
/// second after that the level is won by itself, with the tick at the anchor of `cellTrans[0]`. Until the sun
/// is placed a tap on any piece is a cross.
///
/// `xiaosan`'s `childrens`: asleep, stirring, up. Each figure of `cellTrans`: asleep, up.
class Level_332 : public SunPuzzle {
    static constexpr float kReactFor = 3, kWinAfter = 0.5f;

    Ref<OperateCell> xiaosan;
    std::vector<Ref<OperateCell>> cellTrans;

    bool canWin = false;

    void Bind(Fields& f) override {
        BindSun(f);
        f("xiaosan", xiaosan)("cellTrans", cellTrans);
        f.State("canWin", canWin);
    }
    void Init() override {
        SunPuzzle::Init();
        canWin = false;
        ResetSun();
        ActivateOnly(xiaosan->childrens, 0);
        for (const Ref<OperateCell>& figure : cellTrans) ActivateOnly(figure->childrens, 0);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask) return;
        if (!canWin && cell) Fail(cell->GetNode().Position());
        target = {};
    }
    void OnRelease() override {
        if (win || mask || canWin || target != sunCell) return;
        if (!SunPlaced()) return RejectSun();
        mask = true;
        SettleSun([this, first = true]() mutable {
            if (!std::exchange(first, false)) return;
            mask = false;
            canWin = true;
            ActivateOnly(xiaosan->childrens, 1);
            Cue("risen");
            StartRoutine(Wait3S(kReactFor));
        });
    }

    Routine Wait3S(float seconds) {
        co_yield Seconds{seconds};
        StopHalo();
        ActivateOnly(xiaosan->childrens, 2);
        for (const Ref<OperateCell>& figure : cellTrans) ActivateOnly(figure->childrens, 1);
        co_yield Seconds{kWinAfter};
        if (!canWin) co_return;
        Solve(AnchorOf(cellTrans.at(0)));
    }
};
TRICKLET_COMPONENT(Level_332);

}  // namespace tricklet
