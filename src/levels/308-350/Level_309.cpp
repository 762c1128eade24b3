#include <cmath>
#include <optional>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/Turning.h"

namespace tricklet {

/// The handle `resultS` turns the dial `roS` to follow the finger's bearing about it, and the hand `roH`
/// follows the dial at a twelfth, the same way round. Once the hand is within `winSValue` degrees of upright,
/// `manIdle` gives way to `manTran`, who runs from `manOri` to `manRun`. The pieces of `cellTrans` can be
/// dragged, and always come back with a cross.
class Level_309 : public Puzzle {
    static constexpr float kHomeSeconds = 0.5f, kGearing = 12;

    Ref<OperateCell> resultS;
    Ref<Node> roS, roH, manIdle, manTran, manOri, manRun;
    std::vector<Ref<OperateCell>> cellTrans;
    float manMoveSp = 1, winSValue = 4;

    NamedHomes homes;
    /// The dial's angle less the finger's bearing, taken at the first turn and kept for good, so that a
    /// handle pressed again at another bearing jumps there.
    std::optional<float> offRotate;
    /// The hand's angle in the template.
    std::optional<float> oriHE;
    /// The dial's angle at the last step of a turn, if there has been one since `Init`.
    std::optional<float> lastS;
    /// The hand's angle, which counts whole turns: upright is 0, not 360.
    float tempHE = 0;

    void Bind(Fields& f) override {
        f("resultS", resultS)("roS", roS)("roH", roH)("manIdle", manIdle)("manTran", manTran);
        f("manOri", manOri)("manRun", manRun)("manMoveSp", manMoveSp)("winSValue", winSValue);
        f("cellTrans", cellTrans);
        f.State("tempHE", tempHE);
    }
    void Init() override {
        Puzzle::Init();
        homes.PutBack(cellTrans, "cellTrans");
        if (!oriHE) oriHE = WrapDegrees(roH->Rotation());
        roS->SetRotation(0);
        roH->SetRotation(*oriHE);
        tempHE = *oriHE;
        lastS.reset();
        for (const Ref<Node>& man : {manIdle, manTran}) man->SetPosition(manOri->Position());
        manIdle->SetActive(true);
        manTran->SetActive(false);
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (win || mask || target != resultS) return;
        const Vec2 rDir = Input::I().Pointer() - roS->Position();
        const float bearing = WrapDegrees(SignedAngle(roS->Position(), rDir));
        if (!offRotate) offRotate = roS->Rotation() - bearing;
        const float curRo = bearing + *offRotate;
        roS->SetRotation(curRo);
        // The shorter way from the last step, so that passing through 0 or 180 is a small turn like any
        // other.
        if (lastS) tempHE += TurnBetween(*lastS, curRo) / kGearing;
        lastS = curRo;
        roH->SetRotation(tempHE);
        if (std::abs(tempHE) <= winSValue) RunOff();
    }
    void RunOff() {
        Decide();
        if (PlayPanelMaskImg) PlayPanelMaskImg->SetActive(true);
        Cue("time");
        manIdle->SetActive(false);
        manTran->SetActive(true);
        Glide(manTran, manRun->Position(), manMoveSp, {this, [this] { Solve(content, 1); }});
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask) return;
        if (target != resultS) Fail(target);
        if (const std::optional<Vec2> home = homes.Of(target)) Glide(target, *home, kHomeSeconds);
    }
};
TRICKLET_COMPONENT(Level_309);

}  // namespace tricklet
