#pragma once

#include <optional>

#include "app/widgets/TimmerText.h"
#include "levels/kit/Fliers.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// Dodging in a physics scene: the finger drags the handle `moveRect` between the four markers `Lan`, `Ran`,
/// `Tan` and `Ban`, and the scene's craft `RaOri` follows it. Enemies made from the scene's `enemyObj` grow
/// in on the edges of the box that the markers make and fly at where the craft was when they appeared;
/// `winLimit` that leave the box win, each counted on `timmerText`, and one that passes within `nearPass` and
/// misses cues "nearMiss" here and in the scene. What touches the craft goes to `Level_184_TriggerGo`.
class DodgePuzzle : public ScenePuzzle {
protected:
    /// For `Bind`: the template fields above, and the state for scripts.
    void BindDodge(Fields& f);
    /// For `OnSceneMade`: takes the craft, listens to it, and puts it under the handle. Answers false when
    /// the scene has no craft.
    bool TakeCraft();
    /// For `OnUpdate`: while a finger is down the handle follows it, and the craft the handle.
    void SteerByFinger();
    /// For `OnUpdate`: adds the frame's time to `timer`, and answers true, putting it back to 0, once it has
    /// reached `every` seconds.
    static bool Due(float& timer, float every);
    /// A ball of `kind` that grows in at `at` (in the scene) and then flies at `speed` towards the craft.
    Ref<Node> Launch(Fliers& kind, Vec2 at, float speed);
    /// For `OnUpdate`: counts the enemies that have left the box, and solves the level at `winLimit`.
    void CountLeavers();
    /// For `OnUpdate`: cues "nearMiss" for each enemy that passes the craft within `within` screen units.
    void WatchNearPasses(float within);
    /// A new try: no enemy in play and none counted. The craft stays where it is.
    void ClearEnemies();
    void OnRelease() override;
    /// `other` has touched the craft.
    virtual void Level_184_TriggerGo(const Ref<Node>& other) = 0;
    void Steer() { ctrlTar->SetPosition(SceneCamera::ToWorld(moveRect->Position())); }

    Ref<Node> moveRect, Lan, Ran, Tan, Ban;
    Ref<TimmerText> timmerText;
    float scaleSp = 0.4f, enemySp = 3;
    int winLimit = 3;
    /// Centre to centre, in units of the scene at the craft's first size.
    float nearPass = 1.8f;

    /// The craft; none until the scene is made.
    Ref<Node> ctrlTar;
    Fliers enemies;
    SceneBorder sceneBorder;
    std::optional<Vec2> offPos;
    float emyTimmer = 0;
    /// Enemies that have left the box in this try.
    int index = 0;
    /// The last to appear.
    Ref<Node> enemy;
};

}  // namespace tricklet
