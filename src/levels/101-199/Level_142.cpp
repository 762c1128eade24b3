#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A platform game over a river that no jump clears. The cloud high above is the piece `targetCEll`, drawn
/// over the scene's `textCollider`: dragged down, it takes the collider along and makes a bridge.
class Level_142 : public PlatformPuzzle {
    Ref<OperateCell> targetCEll;
    /// The cloud's home on the screen, over the collider where the scene first puts it.
    Vec2 tarOriPos;

    void Bind(Fields& f) override {
        PlatformPuzzle::Bind(f);
        f("targetCEll", targetCEll);
    }
    void Start() override {
        PlatformPuzzle::Start();
        if (!textCollider || tarOriPos != Vec2{}) return;
        tarOriPos = SceneCamera::ToScreen(textCollider->Position());
        targetCEll->SetPosition(tarOriPos);
    }
    void Init() override {
        PlatformPuzzle::Init();
        targetCEll->SetActive(true);
        if (tarOriPos != Vec2{}) targetCEll->SetPosition(tarOriPos);
    }
    void OnDrag() override {
        if (target == targetCEll && textCollider) {
            textCollider->SetPosition(SceneCamera::ToWorld(targetCEll->Position()));
        }
    }
    void OnOutOfHearts() override { targetCEll->SetActive(false); }
};
TRICKLET_COMPONENT(Level_142);

}  // namespace tricklet
