#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own; every tap plays the effect. A good tap shows the first person's success and
/// wins; a bad one gives a cross and shows both people caught for a while, and then the gauge swings again.
class Level_300 : public ArcadePuzzle {
    enum Picture { kMan1Rest, kMan1Caught, kMan1Success, kMan2Rest, kMan2Caught };
    /// Of the gauge's whole length.
    static constexpr float kNearMiss = 0.06f;

    Ref<Slider> slider;
    float sliderWinL = 0.4f, sliderWinR = 0.6f, sliderSpeed = 0.8f, teacherIdleTime = 1;
    Ref<Image> man1, man2;
    Ref<Node> fart;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;

    bool canMove = true;
    float timmer = 0;
    /// Not put back by `Init`: a restart goes on from where the gauge stood.
    float tempValue = 0;

    void Bind(Fields& f) override {
        f("slider", slider)("sliderWinL", sliderWinL)("sliderWinR", sliderWinR)("sliderSpeed", sliderSpeed);
        f("teacherIdleTime", teacherIdleTime)("man1", man1)("man2", man2)("fart", fart)("sprites", sprites);
        f.State("canMove", canMove)("value", tempValue)("sliderSpeed", sliderSpeed);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canMove = true;
        InitAct();
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingValue(tempValue, sliderSpeed);
            slider->SetValue(tempValue);
            return;
        }
        timmer += Time::kStep;
        if (timmer < teacherIdleTime) return;
        timmer = 0;
        canMove = true;
        InitAct();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        canMove = false;
        timmer = 0;
        Activate(fart);
        const float value = slider->Value();
        if (value >= sliderWinL && value <= sliderWinR) {
            man1->SetSprite(sprites.at(kMan1Success));
            Solve(content);
            return;
        }
        if (std::min(std::abs(value - sliderWinL), std::abs(value - sliderWinR)) <= kNearMiss)
            Cue("nearMiss");
        Fail(content);
        man1->SetSprite(sprites.at(kMan1Caught));
        man2->SetSprite(sprites.at(kMan2Caught));
    }

    void InitAct() {
        man1->SetSprite(sprites.at(kMan1Rest));
        man2->SetSprite(sprites.at(kMan2Rest));
        Deactivate(fart);
    }
};
TRICKLET_COMPONENT(Level_300);

}  // namespace tricklet
