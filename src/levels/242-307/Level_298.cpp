#include <string>

#include "app/widgets/TimmerText.h"
#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own while a hand wanders about under a hammer. Each tap swings the hammer: good, and
/// the hand gets away as the hammer comes down, counting one; bad, and the hammer lands on the hand, and the
/// count starts again. `winLimit` good taps in a row win.
class Level_298 : public GaugePuzzle {
    enum Picture { kHandNormal, kHandHurt };

    Ref<Node> handTran, handOri, handRun, hammerRoot, handEffect;
    std::vector<Ref<Node>> handPaths;
    Ref<Image> handImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    float handSpeed = 0.25f, hammerIdleTime = 0.8f, hammerDownRo = -60, hammerFailRo = -75, handIdleSp = 3;
    Ref<TimmerText> timmerText;
    int winLimit = 2;

    bool pause = false;
    int index = 0;
    std::vector<Vec2> hanPathArray;
    Tween tweener, tweener2;

    void Bind(Fields& f) override {
        BindGauge(f);
        f("handTran", handTran)("handOri", handOri)("handRun", handRun)("handPaths", handPaths);
        f("hammerRoot", hammerRoot)("handEffect", handEffect)("handImg", handImg)("sprites", sprites);
        f("handSpeed", handSpeed)("hammerIdleTime", hammerIdleTime)("hammerDownRo", hammerDownRo);
        f("hammerFailRo", hammerFailRo)("handIdleSp", handIdleSp)("timmerText", timmerText)("winLimit",
                                                                                            winLimit);
        f.State("index", index)("pause", pause);
    }
    void Init() override {
        GaugePuzzle::Init();
        canMove = true;
        pause = false;
        tweener.Kill();
        tweener2.Kill();
        handTran->SetPosition(handOri->Position());
        hammerRoot->SetRotation(0);
        SetCount(0);
        Deactivate(handEffect);
        handImg->SetSprite(sprites.at(kHandNormal));
        if (hanPathArray.empty())
            for (const Ref<Node>& point : handPaths) hanPathArray.push_back(point->Position());
        Wander();
    }
    void OnUpdate() override {
        GaugePuzzle::OnUpdate();
        if (mask || win) return;
        if (Swing()) return;
        if (!pause) return;
        if (!Waited(hammerIdleTime)) return;
        pause = false;
        handImg->SetSprite(sprites.at(kHandNormal));
        Deactivate(handEffect);
        tweener.Kill();
        tweener2.Kill();
        tweener = Animate(handTran).Move(handOri->Position(), handSpeed).OnComplete([this] { Wander(); });
        tweener2 = Animate(hammerRoot).Rotate(0, handSpeed).OnComplete([this] { canMove = true; });
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        const bool good = Judge();
        tweener.Kill();
        if (good) {
            SetCount(index + 1);
            // The winning stroke still plays under the tick.
            if (index >= winLimit) Solve(content);
            tweener = Animate(handTran).Move(handRun->Position(), handSpeed);
            SwingHammer(hammerDownRo);
            return;
        }
        SetCount(0);
        handImg->SetSprite(sprites.at(kHandHurt));
        Activate(handEffect);
        SwingHammer(hammerFailRo);
    }

    void SwingHammer(float degrees) {
        tweener2 = Animate(hammerRoot).Rotate(degrees, handSpeed).OnComplete([this] { pause = true; });
    }
    void Wander() {
        if (hanPathArray.empty()) return;
        tweener = Animate(handTran)
                      .Path(hanPathArray, handIdleSp, PathShape::CatmullRom)
                      .SetEase(Ease::Linear)
                      .LoopForever();
    }
    void SetCount(int count) {
        index = count;
        timmerText->SetValue(std::to_string(index));
    }
};
TRICKLET_COMPONENT(Level_298);

}  // namespace tricklet
