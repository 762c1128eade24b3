#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own; every tap plays the effect. A good tap shows the first person's success and
/// wins; a bad one gives a cross and shows both people caught for a while, and then the gauge swings again.
class Level_300 : public GaugePuzzle {
    enum Picture { kMan1Rest, kMan1Caught, kMan1Success, kMan2Rest, kMan2Caught };

    float teacherIdleTime = 1;
    Ref<Image> man1, man2;
    Ref<Node> fart;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;

    void Bind(Fields& f) override {
        BindGauge(f);
        f("teacherIdleTime", teacherIdleTime)("man1", man1)("man2", man2)("fart", fart)("sprites", sprites);
    }
    void Init() override {
        GaugePuzzle::Init();
        canMove = true;
        InitAct();
    }
    void OnUpdate() override {
        GaugePuzzle::OnUpdate();
        if (mask || win) return;
        if (Swing()) return;
        if (!Waited(teacherIdleTime)) return;
        canMove = true;
        InitAct();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        Activate(fart);
        if (Judge()) {
            man1->SetSprite(sprites.at(kMan1Success));
            Solve(content);
            return;
        }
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
