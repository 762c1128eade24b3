/*
 * Runs puzzles whose action takes place in a physics scene seen through the main camera.
 * `ScenePuzzle` holds the scene from `Start` to `Hide`; `PlatformPuzzle` passes pad presses to the
 * hero and turns the collider names he reports into a win or a lost heart; `RacePuzzle` judges the
 * first racer home. The scene has to exist before pads and contacts are connected to its figures.
 * After that `canMove`, `win` and `mask` decide which events still count.
 */
#include "levels/kit/PlatformPuzzle.h"

#include "engine/Scene.h"
#include "framework/panels/UIPanelManager.h"
#include "level/actors/RabbitCollision.h"
#include "level/marks/ResultCtrlManager.h"

namespace tricklet {
namespace {

/// Units of `content` to a metre of the world: a scene unit is 100 of them.
constexpr float kContentPerMetre = 200;
/// Where `SpecialLevelScene::Create` puts a scene's origin.
constexpr Vec2 kSceneOrigin{0, 1};
/// Far enough up to be out of every scene.
constexpr float kOutOfPlay = 1000;

}  // namespace

// The camera moves against the offset of `content`. At a world scale of 1 a metre is 200 pixels,
// so on a screen 1920 high `halfHeight` is 960 / 200 = 4.8. With `content` 100 pixels right of the
// middle the camera goes 0.5 m left, and the scene's origin shows 100 pixels to the right.
void SceneCamera::Fit(const Node& content) {
    const float pixelsPerMetre = content.WorldScale().y * kContentPerMetre;
    const Vec2 centre = Scene::I().ScreenSize() / 2;
    Camera camera;
    camera.halfHeight = centre.y / pixelsPerMetre;
    camera.position = kSceneOrigin - (content.Position() - centre) / pixelsPerMetre;
    Scene::I().SetCamera(camera);
}

void SceneCamera::Reset() { Scene::I().SetCamera(Camera{}); }

Vec2 SceneCamera::ToWorld(Vec2 screenPoint) { return Scene::I().GetCamera().ToWorld(screenPoint); }

Vec2 SceneCamera::ToScreen(Vec2 worldPoint) { return Scene::I().GetCamera().ToScreen(worldPoint); }

// The scene

void ScenePuzzle::Start() {
    // One scene at a time: `OnSceneMade` runs once for each scene, and `Hide` clears the reference
    // so that a later `Start` can make another.
    if (levelScene) return;
    SceneCamera::Fit(*content);
    levelScene = SpecialLevelScene::Create(spLevelObj);
    OnSceneMade();
}

void ScenePuzzle::Init() {
    Puzzle::Init();
    if (content) SceneCamera::Fit(*content);
    ShowScene(true);
}

void ScenePuzzle::ShowScene(bool shown) {
    if (levelScene) levelScene->SetActive(shown);
}

// A null figure, or one without a `RabbitCollision`, is passed over silently, and its handler is
// never called.
void ScenePuzzle::Listen(const Ref<RabbitController>& figure,
                         std::function<void(const std::string&)> handler) {
    if (const Ref<RabbitCollision> collision = figure ? figure->Get<RabbitCollision>() : nullptr) {
        collision->TriggetAction.Connect(this, std::move(handler));
    }
}

void ScenePuzzle::HideContent() {
    Puzzle::HideContent();
    ShowScene(false);
}

void ScenePuzzle::Hide() {
    if (levelScene) levelScene->GetNode().Destroy();
    levelScene = nullptr;
    SceneCamera::Reset();
    Puzzle::Hide();
}

// The platform game

void PlatformPuzzle::Bind(Fields& f) {
    ScenePuzzle::Bind(f);
    f("operateMove", operateMove)("operateJump", operateJump)("getTipCell", getTipCell)("resetCell",
                                                                                        resetCell);
    f("lifeContent", lifeContent)("clockTran", clockTran)("leftAn", leftAn)("rightAn", rightAn);
    f("heatObjs", heatObjs)("sprites", sprites);
    f.State("canMove", canMove)("lifeIndex", lifeIndex);
}

void PlatformPuzzle::Start() {
    // Keeps a second call from connecting the pads and the contact handler again.
    if (rabitC) return;
    ScenePuzzle::Start();
    rabitC = levelScene->RabitCtrl;
    oriTran = levelScene->anchorL;
    textCollider = levelScene->textCollider;
    if (!rabitC) return;
    Listen(rabitC, [this](const std::string& name) { OnContact(name); });
    operateMove->LeftCallBack.Connect(this, [this] {
        if (canMove) rabitC->MoveLeft();
    });
    operateMove->RightCallBack.Connect(this, [this] {
        if (canMove) rabitC->MoveRight();
    });
    // Not held back by `canMove`, so a finger lifted while the hero is stopped still reaches him.
    operateMove->PointUpBack.Connect(this, [this] { rabitC->Release(); });
    // The button is the pad's "down"; the up arrow works it too.
    for (Signal<>* jump : {&operateJump->DownCallBack, &operateJump->UpCallBack}) {
        jump->Connect(this, [this] {
            if (canMove) rabitC->Jump();
        });
    }
    ResetPlayer();
}

void PlatformPuzzle::Init() {
    ScenePuzzle::Init();
    getTipCell->SetActive(false);
    resetCell->SetActive(false);
    lifeContent->SetActive(true);
    lifeContent->SetPosition(leftAn->Position());
    clockTran->SetActive(true);
    clockTran->SetPosition(rightAn->Position());
    ResetPlayer();
    // The shift is relative: from y = 2 one `Init` gives 1002, and a second gives 2002 if nothing
    // moved it in between. A level that brings the collider into play should set a position, not
    // subtract the 1000.
    if (textCollider) textCollider->SetPosition(textCollider->Position() + Vec2{0, kOutOfPlay});
    ResetLife();
}

void PlatformPuzzle::ResetPlayer() {
    canMove = true;
    // Without a hero or a starting point only `canMove` is restored.
    if (!oriTran || !rabitC) return;
    rabitC->SetPosition(oriTran->Position());
    rabitC->ResetRig();
}

void PlatformPuzzle::ResetLife() {
    // Goes over `heatObjs`, not `Hearts()`, so hearts that a level has taken away are repainted
    // too.
    for (const Ref<Image>& heart : heatObjs) heart->SetSprite(sprites.at(kFullHeart));
    lifeIndex = 0;
}

void PlatformPuzzle::OnContact(const std::string& name) {
    // Once the cake is reached, later contacts do nothing, and `Fail` drops the callback of a
    // cross that is still showing.
    if (win) return;
    if (name == "cake") {
        canMove = false;
        Solve(content);
    } else if (name == "flaseCollider") {
        LoseHeart();
    }
}

// Takes one heart and waits for the cross to go before anything else happens. With three hearts
// `lifeIndex` goes 0, 1, 2, 3: after the first two hits it is still below 3 and the hero starts
// over, after the third the buttons take the scene's place.
void PlatformPuzzle::LoseHeart() {
    // Once he has stopped, the hazard that stopped him, or the next one on his fall, costs nothing more.
    std::vector<Ref<Image>>& hearts = Hearts();
    if (!canMove || lifeIndex >= static_cast<int>(hearts.size())) return;
    hearts[static_cast<std::size_t>(lifeIndex++)]->SetSprite(sprites.at(kLostHeart));
    canMove = false;
    Fail(content, {this, [this] {
                       if (lifeIndex < static_cast<int>(Hearts().size())) return ResetPlayer();
                       getTipCell->SetActive(true);
                       resetCell->SetActive(true);
                       ShowScene(false);
                       lifeContent->SetActive(false);
                       clockTran->SetActive(false);
                       OnOutOfHearts();
                   }});
}

void PlatformPuzzle::OnClick(Ref<OperateCell> cell) {
    if (cell == resetCell) {
        // The whole reset, so hearts, hero and scene come back, but the scene itself is kept and
        // not made anew.
        Init();
    } else if (cell == getTipCell) {
        Kestrel::UIPanelManager::I().ShowPanel("HelpPanel", {});
    }
}

// The race

void RacePuzzle::Bind(Fields& f) {
    ScenePuzzle::Bind(f);
    f("ctrlGoBtn", ctrlGoBtn)("jumpText", jumpText);
    f.State("allStop", allStop);
}

void RacePuzzle::Start() {
    ScenePuzzle::Start();
    // Assigned, not connected: running `Start` again replaces the handler and does not add a
    // second.
    ctrlGoBtn->PressActionNone = {this, [this] { CtrlGoBtn_ClickAction(); }};
}

void RacePuzzle::Init() {
    ScenePuzzle::Init();
    jumpText->SetKey("level_begin");
}

void RacePuzzle::CheckWin(const std::string& name, Racer racer) {
    if (mask || name != "win") return;
    // Set before judging, so a racer who arrives just behind the first is ignored. `Fail` does not
    // lock the level by itself; after a lost race `Init` opens it again when the cross has gone.
    mask = true;
    allStop = true;
    if (racer == kWinner) {
        Solve(content);
    } else {
        FailAndRestart(content);
    }
}

}  // namespace tricklet
