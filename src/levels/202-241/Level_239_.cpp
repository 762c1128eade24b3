#include <string>

#include "engine/Scene.h"
#include "engine/physics/Collider.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/PlatformPuzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Five coins to collect, walking on the pad `operateMove` and jumping on `jumpBtn`: four lie in the scene
/// (`_Bottles`), and the fifth (`MoOri`) is in the bag (`anchorL`), which opens after four taps, each within
/// `timeCold` of the last, and lets it out to `anchorEnd`. Anything named "block" stops the walk and, once
/// the cross has gone, starts the level again. The camera keeps the walker in the middle. Each tap of a
/// series before the last cues the bag's inside with "jingle 1", "jingle 2" and so on, and a lost series
/// "settled".
class Level_239_ : public ScenePuzzle {
    enum Picture { kNotYet, kCollected };
    static constexpr int kCoinsToWin = 5;

    Ref<OperateCell> bagCell;
    Ref<OperateMove> operateMove;
    Ref<OperateButton> jumpBtn;
    std::vector<Ref<Image>> coinImgs;
    std::vector<Sprite> sprites;

    Ref<RabbitController> rabitC;
    Ref<Node> bagTran, coinShowTran, raOriPos, coinTran;
    std::vector<Ref<Node>> coins;
    /// The pad works.
    bool canMove = false;
    /// The bag has been opened.
    bool canWin = false;
    /// A series of taps on the bag is under way.
    bool click = false;
    int winIndex = 0, clickLimit = 3, clickIndex = 0;
    float timmer = 0, timeCold = 0.5f;
    RoutineHandle coinOut;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("bagCell", bagCell)("operateMove", operateMove)("jumpBtn", jumpBtn)("coinImgs", coinImgs)("sprites",
                                                                                                    sprites);
        f.State("canMove", canMove)("canWin", canWin)("winIndex", winIndex)("clickIndex", clickIndex);
        f.State("coins", coins).State("coinTran", coinTran).State("bagTran", bagTran);
    }
    void OnSceneMade() override {
        rabitC = levelScene->RabitCtrl;
        bagTran = levelScene->anchorL;
        coinShowTran = levelScene->anchorEnd;
        raOriPos = levelScene->RaOri;
        coinTran = levelScene->MoOri;
        coins = levelScene->Bottles;
        PutCoins();
        if (!rabitC) return;
        rabitC->SetPosition(raOriPos->Position());
        Listen(rabitC, [this](const std::string& name) { Level_35_TriggetAction(name); });
        rabitC->Get<RabbitCollision>()->TriggerGo.Connect(this,
                                                          [this](Ref<Node> other) { TriggerGo(other); });
        operateMove->PointUpBack.Connect(this, [this] { OperateMove_PointUpBack(); });
        operateMove->LeftCallBack.Connect(this, [this] { OperateMove_LeftCallBack(); });
        operateMove->RightCallBack.Connect(this, [this] { OperateMove_RightCallBack(); });
        jumpBtn->PressActionNone = {this, [this] { OperateMove_DownCallBack(); }};
    }
    /// Every coin of the scene out, the bag closed with its coin inside.
    void PutCoins() {
        for (const Ref<Node>& coin : coins) coin->SetActive(true);
        if (coinTran) coinTran->SetActive(false);
        if (bagTran) bagTran->SetActive(true);
    }
    void Init() override {
        ScenePuzzle::Init();
        click = canWin = false;
        winIndex = 0;
        timmer = 0;
        canMove = true;
        clickIndex = clickLimit;
        coinOut.Stop();
        if (levelScene) {
            PutCoins();
            if (rabitC) {
                rabitC->SetPosition(raOriPos->Position());
                rabitC->ResetRig();
            }
        }
        for (const Ref<Image>& image : coinImgs) image->SetSprite(sprites.at(kNotYet));
    }

    void OperateMove_LeftCallBack() {
        if (canMove) rabitC->MoveLeft();
    }
    void OperateMove_RightCallBack() {
        if (canMove) rabitC->MoveRight();
    }
    void OperateMove_PointUpBack() { rabitC->Release(); }
    void OperateMove_DownCallBack() {
        if (canMove) rabitC->Jump();
    }

    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (win || mask) return;
        FixCameraPos();
        if (click) timmer += Time::kStep;
        if (click && timmer >= timeCold) {
            timmer = 0;
            click = false;
            clickIndex = clickLimit;
            if (bagTran) Reaction::CueBelow(*bagTran, "settled");
        }
        if (bagTran) PutOver(bagCell->GetNode(), *bagTran);
    }
    void FixCameraPos() {
        if (!rabitC) return;
        Camera camera = Scene::I().GetCamera();
        camera.position.x = rabitC->Position().x;
        Scene::I().SetCamera(camera);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != bagCell || canWin || !bagTran) return;
        timmer = 0;
        click = true;
        if (--clickIndex >= 0) {
            Animate(bagTran).PunchScale({0.15f, -0.1f}, 0.25f);
            Reaction::CueBelow(*bagTran, "jingle " + std::to_string(clickLimit - clickIndex));
            return;
        }
        canWin = true;
        bagTran->SetActive(false);
        const Ref<Collider> coinCollider = coinTran->Get<Collider>();
        coinCollider->SetEnabled(false);
        coinTran->SetPosition(bagTran->Position());
        coinTran->SetActive(true);
        coinOut = Glide(coinTran, coinShowTran->Position(), 0.5f,
                        {this, [coinCollider] { coinCollider->SetEnabled(true); }});
    }

    void TriggerGo(const Ref<Node>& other) {
        if (win || mask || other->Name() != "coin") return;
        ++winIndex;
        ChangeCoinImg(kCollected);
        other->SetActive(false);
        if (winIndex >= kCoinsToWin) {
            canMove = false;
            Solve(content);
        }
    }
    void ChangeCoinImg(Picture state) {
        winIndex = std::min(winIndex, static_cast<int>(coinImgs.size()));
        for (int i = 0; i < winIndex; ++i)
            coinImgs[static_cast<std::size_t>(i)]->SetSprite(sprites.at(state));
    }
    /// A hazard stops the walk and starts the level again, unless a coin wins it while the cross shows.
    void Level_35_TriggetAction(const std::string& name) {
        if (win || mask || name != "block") return;
        canMove = false;
        FailAndRestart(content);
    }
};
TRICKLET_COMPONENT(Level_239_);

}  // namespace tricklet
