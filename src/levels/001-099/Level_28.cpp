#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Give `resultTarget` half a turn by its handle, `result`, and let go.
///
/// The turn is measured from the line that runs from the screen's lower left corner through
/// `resultTarget`, so the handle stays under the finger when it is drawn on that line.
class Level_28 : public Puzzle {
    static constexpr float kSlackDegrees = 10;

    Ref<OperateCell> result;
    Ref<Node> resultTarget;
    /// Follows the finger.
    Ref<Node> lookTarget;
    /// Keeps the tick off the picture that the turn reveals.
    Ref<Node> tickAt;

    void Bind(Fields& f) override {
        f("result", result)("resultTarget", resultTarget)("lookTarget", lookTarget)("tickAt", tickAt);
    }
    void Init() override {
        Puzzle::Init();
        resultTarget->SetRotation(0);
    }
    void OnDrag() override {
        lookTarget->SetPosition(Input::I().Pointer());
        if (target != result) return;
        const Vec2 pivot = resultTarget->Position();
        resultTarget->SetRotation(SignedAngle(pivot, lookTarget->Position() - pivot));
    }
    void OnRelease() override {
        if (std::abs(WrapDegrees(resultTarget->Rotation()) - 180) <= kSlackDegrees) Solve(tickAt);
    }
};
TRICKLET_COMPONENT(Level_28);

}  // namespace tricklet
