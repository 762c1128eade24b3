#include "engine/Scene.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `result` darts away from a touch, but comes to a finger that keeps still. A second finger then catches it.
class Level_43 : public Puzzle {
    static constexpr float kApproachSeconds = 2, kEscapeSeconds = 0.5f;

    Ref<OperateCell> result;
    /// Where it rests.
    std::vector<Ref<Node>> anchors;
    Ref<Image> resultImg;
    /// Free, and caught.
    std::vector<Sprite> sprites;
    /// Seconds of holding before it comes.
    float timeCold = 1;

    std::optional<int> anchorIndex;
    /// It has not settled by the finger.
    bool fly = true;
    bool lured_ = false;
    HoldTimer hold_;
    RoutineHandle flight_;

    void Bind(Fields& f) override {
        f("result", result)("anchors", anchors)("resultImg", resultImg)("sprites", sprites);
        f.State("fly", fly);
    }
    void Start() override { InitLimitCells({result}); }
    void Init() override {
        Puzzle::Init();
        fly = true;
        result->SetPosition(NextRestingPlace());
        ShowPicture(0);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const bool held = Input::I().IsPointerHeld();
        if (hold_.Step(held) >= timeCold && !lured_) Approach();
        if (!held && std::exchange(lured_, false)) {
            flight_.Stop();
            fly = true;
            if (!win) Cue("shy");
        }
    }
    void OnPress() override {
        if (fly && target == result) {
            FlyTo(NextRestingPlace(), kEscapeSeconds);
        } else if (!fly && target2 == result) {
            ShowPicture(1);
            Solve();
        }
    }
    void OnRelease() override { target = target2 = {}; }

    void Approach() {
        lured_ = true;
        const float belowFinger = Scene::I().ScreenSize().x > 720 ? 200 : 250;
        FlyTo(Input::I().Pointer() - Vec2{0, belowFinger}, kApproachSeconds, {this, [this] { Land(); }});
    }
    /// By the finger: it nibbles at it with its eyes shut, open to a second finger.
    void Land() {
        fly = false;
        Cue("landed");
    }
    void FlyTo(Vec2 place, float seconds, Callback<> arrived = {}) {
        flight_.Stop();
        flight_ = Glide(result, place, seconds, std::move(arrived));
    }
    /// Any anchor but the last one, if there is another.
    Vec2 NextRestingPlace() {
        const int count = static_cast<int>(anchors.size());
        anchorIndex = anchorIndex ? (*anchorIndex + Random::Int(1, count)) % count : Random::Index(anchors);
        return anchors.at(*anchorIndex)->Position();
    }
    void ShowPicture(int index) {
        resultImg->SetSprite(sprites.at(index));
        resultImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_43);

}  // namespace tricklet
