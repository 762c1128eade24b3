#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/text/Caption.h"
#include "engine/assets/Template.h"
#include "level/actors/SpecialLevelScene.h"
#include "level/pieces/OperateButton.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Turns between the level's screen pixels and the metres of its physics scene. `Fit` sets the main
/// camera so that the scene's origin lies on the middle of `content` and one unit of the scene (half a
/// metre, as `SpecialLevelScene::Create` scales it) is 100 units of `content`: a scene laid out over
/// x from -5 to 5 and y from -6.2 to 6.2 covers the level's stage on every screen.
struct SceneCamera {
    static void Fit(const Node& content);
    /// Back to the camera that the game starts with.
    static void Reset();
    static Vec2 ToWorld(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 worldPoint);
};

/// A level that plays in a physics scene behind its screen, which it makes from `spLevelObj` when it starts
/// and destroys when it ends. It keeps the camera fitted to `content`, hides the scene with itself, and
/// passes on the name of every collider that the scene's figures run into.
class ScenePuzzle : public Puzzle {
protected:
    Template spLevelObj;
    /// None until the level has started.
    Ref<SpecialLevelScene> levelScene;

    void Bind(Fields& f) override { f("spLevelObj", spLevelObj); }
    /// Makes the scene, then `OnSceneMade`.
    void Start() override;
    /// Call this first; it shows the scene again.
    void Init() override;
    void Hide() override;
    void HideContent() override;

    /// The scene has just been made, and the camera fitted.
    virtual void OnSceneMade() {}
    /// Calls `handler` with the name of everything that `figure` runs into.
    void Listen(const Ref<RabbitController>& figure, std::function<void(const std::string&)> handler);
    void ShowScene(bool shown);
    /// Puts a node of the screen over a node of the scene.
    static void PutOver(Node& piece, const Node& sceneNode) {
        piece.SetPosition(SceneCamera::ToScreen(sceneNode.Position()));
    }
};

/// A platform game: the hero `_RabitCtrl` runs on the pad "move" and jumps on the button "jump" (or the
/// arrow keys) towards a collider named "cake", which wins; each collider named "flaseCollider" that he
/// meets while he can move costs a heart and shows a cross, and he starts over. With no heart left the
/// scene makes way for the hint and continue buttons. The level adds only its trick: it moves the scene's
/// `textCollider`, which `Init` takes out of play (1000 units up), and may judge more names in `OnContact`.
///
/// The template adds `Level/PlatformKit` to `content`, which brings the pads, the hearts, the clock and
/// the two buttons; the scene gives the hero, `anchorL` (where he starts) and `textCollider`.
class PlatformPuzzle : public ScenePuzzle {
protected:
    enum Picture { kFullHeart, kLostHeart };

    Ref<OperateMove> operateMove, operateJump;
    Ref<OperateCell> getTipCell, resetCell;
    Ref<Node> lifeContent, clockTran, leftAn, rightAn;
    /// Left to right, the first lost first.
    std::vector<Ref<Image>> heatObjs;
    std::vector<Sprite> sprites;

    Ref<RabbitController> rabitC;
    Ref<Node> oriTran;
    Ref<BoxCollider> textCollider;
    /// The hero takes pad input.
    bool canMove = false;
    /// Hearts lost so far.
    int lifeIndex = 0;

    void Bind(Fields& f) override;
    void Start() override;
    /// Call this first. Full hearts, the hero at the start, `textCollider` out of play.
    void Init() override;
    /// Call this first: the tip and continue buttons.
    void OnClick(Ref<OperateCell> cell) override;

    /// The hearts that a hazard takes, in order. `heatObjs`, unless the level takes some away.
    virtual std::vector<Ref<Image>>& Hearts() { return heatObjs; }
    /// The hero ran into `name`. "cake" and "flaseCollider" are judged here; an override calls this.
    virtual void OnContact(const std::string& name);
    /// The last heart is gone and the buttons show; the scene is already hidden.
    virtual void OnOutOfHearts() {}

    void ResetPlayer();
    virtual void ResetLife();

private:
    void LoseHeart();
};

/// A race in a physics scene: racers run right towards a collider named "win", and the first there decides.
/// The go button `ctrlGoBtn` reads "level_begin" until its first press and "level_go" after it.
class RacePuzzle : public ScenePuzzle {
protected:
    /// Which racer reached "win" first, for `CheckWin`.
    enum Racer { kLoser = 1, kWinner = 2 };

    Ref<OperateButton> ctrlGoBtn;
    Ref<Caption> jumpText;
    /// The race has not started yet, or is over: the racers are held.
    bool allStop = true;

    void Bind(Fields& f) override;
    /// Call this first.
    void Start() override;
    /// Call this first.
    void Init() override;

    /// Each press of the go button.
    virtual void CtrlGoBtn_ClickAction() = 0;
    /// Judges the first racer at the finish: the tick, or a cross and a new race. Other names do nothing.
    void CheckWin(const std::string& name, Racer racer);
    /// Holds a racer where it is.
    static void Hold(const Ref<RabbitController>& racer) {
        racer->ResetRig();
        racer->Release();
    }
};

}  // namespace tricklet
