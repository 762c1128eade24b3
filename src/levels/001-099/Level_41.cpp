#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Hold `mailerCell` and tip the phone to the right, and `result` slides out of it. If nobody holds
/// it, the whole thing slides away.
class Level_41 : public Puzzle {
    static constexpr float kTipped = 0.8f, kSlideSeconds = 0.3f;

    Ref<OperateCell> result, mailerCell;
    /// The container's picture, and where things slide to.
    Ref<Node> mailerTran, anchorTran;
    /// The tip has been judged.
    bool pause = false;

    void Bind(Fields& f) override {
        f("result", result)("mailerCell", mailerCell)("mailerTran", mailerTran)("anchorTran", anchorTran);
    }
    void Init() override {
        Puzzle::Init();
        pause = false;
        target = {};
        PutHome(mailerTran);
        result->SetPosition(mailerTran->Position());
    }
    void OnRelease() override { target = {}; }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (pause || Gravity().x < kTipped) return;
        pause = true;
        const bool held = target == mailerCell;
        result->SetActive(held);
        if (held) {
            Cue("out");
            Glide(result, anchorTran->Position(), kSlideSeconds, {this, [this] { Solve(); }});
        } else {
            Glide(mailerTran, anchorTran->Position(), kSlideSeconds, {this, [this] { FailAndRestart(); }});
        }
    }
};
TRICKLET_COMPONENT(Level_41);

}  // namespace tricklet
