#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Swipe up with two fingers, which lifts `result` to `anchor`. One finger only rattles it.
class Level_86 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Node> anchor;
    /// Pixels in one step that make a swipe.
    float limit = 20;
    Tween rattle_;

    void Bind(Fields& f) override { f("result", result)("anchor", anchor)("limit", limit); }
    void Init() override {
        Puzzle::Init();
        rattle_.Complete();
        PutHome(result);
        swipe.vectorLRLimit = limit;
    }
    void OnUDErasure() override {
        rattle_.Complete();
        if (swipe.currentUDVector == slideVector::up && Input::I().Touches().size() >= 2) {
            Decide();
            Glide(result, anchor->Position(), 0.3f, {this, [this] { Solve({}, 1); }});
        } else {
            rattle_ = Animate(result).ShakeRotation(5, 0.3f);
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_86);

}  // namespace tricklet
