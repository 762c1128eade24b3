#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Light exactly two of three targets with a flame that lasts for one. Tilting the phone spreads the fire to
/// all that stand uphill of it, so it has to start in the middle.
class Level_94 : public Puzzle {
    /// Sideways pull, in g, at which the fires begin to lean and at which they spread.
    static constexpr float kLeans = 0.4f, kSpreads = 0.8f;
    static constexpr int kMiddle = 1;

    Ref<OperateCell> fireOri;
    /// The point of `fireOri` that has to touch a target.
    Ref<Node> fireFire;
    /// From left to right.
    std::vector<Ref<Node>> fires;
    /// Where the tick and the cross hide no fire.
    Ref<Node> markAt;
    /// The fire that the flame lit, until it has spread.
    std::optional<int> source_;

    void Bind(Fields& f) override {
        f("fireOri", fireOri)("fireFire", fireFire)("fires", fires)("markAt", markAt);
    }
    void Start() override { InitLimitCells({fireOri}); }
    void Init() override {
        Puzzle::Init();
        source_.reset();
        Deactivate(fires);
        PutHome(fireOri);
        Activate(fireOri);
    }
    void OnDrag() override {
        if (target != fireOri || !fireOri->GetNode().IsActiveSelf()) return;
        const Ref<OperateCell> touched = PieceUnder(fireFire);
        for (int i = 0; touched && i < std::ssize(fires); ++i) {
            if (touched->GetNode().Name() == std::to_string(i + 1)) Light(i);
        }
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const float pull = Input::I().Acceleration().x;
        for (const Ref<Node>& fire : fires) fire->SetRotation(std::abs(pull) < kLeans ? 0 : pull * 90);
        if (source_ && std::abs(pull) >= kSpreads) Spread(pull < 0 ? 1 : -1);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }

    void Light(int fire) {
        source_ = fire;
        Activate(fires[fire]);
        Deactivate(fireOri);
        Cue("lit");
    }
    /// `way` is 1 for right and -1 for left.
    void Spread(int way) {
        const auto exists = [this](int fire) { return fire >= 0 && fire < std::ssize(fires); };
        if (!exists(*source_ + way)) return;
        const int source = *std::exchange(source_, {});
        for (int fire = source + way; exists(fire); fire += way) Activate(fires[fire]);
        source == kMiddle ? Solve(markAt, 1) : FailAndRestart(markAt);
    }
};
TRICKLET_COMPONENT(Level_94);

}  // namespace tricklet
