#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The runner chases a finger that has been held for a moment: lead him from end to end `winLimit` times.
/// `result` is a decoy.
class Level_44_pop_fat : public Puzzle {
    enum Look { kFresh, kRunning, kLastRun, kDone };

    Ref<OperateCell> result;
    /// The left end and the right end.
    std::vector<Ref<Node>> anchors;
    Ref<Image> manImg;
    /// By `Look`.
    std::vector<Sprite> sprites;
    int winLimit = 4;
    /// Seconds: of holding before he follows, and of one run.
    float timeCold = 1, moveSp = 1;

    /// Runs to go.
    int limit = 0;
    /// The end that he is at or bound for: -1 left, 1 right.
    int curSide = -1;
    HoldTimer hold_;
    Tween run_;

    void Bind(Fields& f) override {
        f("result", result)("anchors", anchors)("manImg", manImg)("sprites", sprites);
        f("winLimit", winLimit)("timeCold", timeCold)("moveSp", moveSp);
        f.State("limit", limit);
    }
    void Init() override {
        Puzzle::Init();
        limit = winLimit;
        curSide = -1;
        run_.Kill();
        manImg->SetPosition(anchors.at(0)->Position());
        ShowLook(kFresh);
        PutHome(result);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const bool held = Input::I().IsPointerHeld();
        if (hold_.Step(held) < timeCold || !held || run_.IsActive()) return;
        const Vec2 farEnd = anchors.at(curSide < 0 ? 1 : 0)->Position();
        const float x = Input::I().Pointer().x;
        if (curSide < 0 ? x > farEnd.x : x < farEnd.x) RunTo(farEnd);
    }
    void OnRelease() override {
        if (target == result) Reject(result, 0.5f);
    }

    void RunTo(Vec2 end) {
        curSide = -curSide;
        if (limit == winLimit) ShowLook(kRunning);
        Cue("running");
        manImg->SetScale({static_cast<float>(curSide), 1});
        run_ = Animate(manImg).Move(end, moveSp).SetEase(Ease::InOutSine).OnComplete([this] { Arrive(); });
    }
    void Arrive() {
        if (--limit == 1) ShowLook(kLastRun);
        if (limit > 0) return;
        ShowLook(kDone);
        Solve({}, 1);
    }
    void ShowLook(Look look) {
        manImg->SetSprite(sprites.at(look));
        manImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_44_pop_fat);

}  // namespace tricklet
