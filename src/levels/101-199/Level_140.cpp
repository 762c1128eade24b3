#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A platform game whose gap no jump clears. The word `textCell` of the question, dragged down into the
/// scene, becomes a plank as wide as itself: the scene's `textCollider` follows it.
class Level_140 : public PlatformPuzzle {
    Ref<OperateCell> textCell;
    /// The word's two ends.
    Ref<Node> textCLan, textCRan;

    void Bind(Fields& f) override {
        PlatformPuzzle::Bind(f);
        f("textCell", textCell)("textCLan", textCLan)("textCRan", textCRan);
    }
    void OnDrag() override {
        if (target != textCell || !textCollider) return;
        textCollider->SetPosition(SceneCamera::ToWorld(textCell->Position()));
        // The scene is at half size, so its own units are twice the world's.
        const float width = 2 * std::abs(SceneCamera::ToWorld(textCRan->Position()).x -
                                         SceneCamera::ToWorld(textCLan->Position()).x);
        textCollider->SetBoxSize({width, textCollider->BoxSize().y});
    }
};
TRICKLET_COMPONENT(Level_140);

}  // namespace tricklet
