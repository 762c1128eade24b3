/*
 * Drives a scene plane from a dragged screen piece and sends timed waves of pooled birds at it
 * until the clock runs out. OnSceneMade collects the scene's nodes, and planeTran being set is
 * what lets Init and OnUpdate work on them. Each step copies the piece's place to the plane,
 * advances both clocks, spawns a wave when due and returns strayed birds to the pool. Collisions
 * arrive separately through Hit, which canWin silences once OnRelease has put the shield on.
 */
#include "app/ui/OptionsPool.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// Ten seconds of flight through waves of birds that grow and home in on the plane, which follows the piece
/// `targetCell`. A bird that hits it restarts the try, unless the word `textCell` has been dropped on the
/// plane: then it is shielded, and nothing can harm it.
class Level_188 : public ScenePuzzle {
    // Indexes into `sprites`, so that list must hold the flying picture first and the hit one
    // second.
    enum Picture { kFlying, kHit };
    /// Beyond this, in metres, a bird has left the sky and goes back to the pool.
    static constexpr float kSkyEdge = 20;

    Ref<OperateCell> targetCell, textCell;
    /// Whole seconds flown.
    Ref<Text> guideText;
    std::vector<Sprite> sprites;
    float limitTime = 10, spawnCold = 1.5f, enemySp = 1.2f;

    Ref<Node> planeTran, planeOriPos, protecObj;
    Ref<Image> planeSp;
    std::vector<Ref<Node>> anchors;
    OptionsPool<BallController> enemyPool;
    bool poolMade = false;
    // Birds now out of the pool. Recycling a bird and dropping it from here go together, or it
    // would be handed back twice.
    std::vector<Ref<BallController>> enemyList;
    float timmer = 0, emyTimmer = 0;
    int spawnNum = 0;
    Vec2 textOriPos;
    /// The shield is on: hits no longer count.
    bool canWin = false;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("targetCell", targetCell)("textCell", textCell)("guideText", guideText)("sprites", sprites);
        f("limitTime", limitTime)("spawnCold", spawnCold)("enemySp", enemySp);
        f.State("canWin", canWin)("timmer", timmer)("spawnNum", spawnNum);
    }
    void OnSceneMade() override {
        planeOriPos = levelScene->MoOri;
        protecObj = levelScene->anchorEnd;
        anchors = levelScene->Bottles;
        // Returning before planeTran is set keeps OnUpdate from reaching SpawnEnemy, which reads
        // anchors 0 to 3 unchecked.
        if (!levelScene->BallCtrl || !protecObj || anchors.size() < 4) return;
        protecObj->SetActive(false);
        planeTran = &levelScene->BallCtrl->GetNode();
        planeTran->SetPosition(planeOriPos->Position());
        planeSp = planeTran->Get<Image>();
        planeSp->SetSprite(sprites.at(kFlying));
        // OnUpdate moves the plane to wherever the piece is, so the piece has to start over the
        // plane or the plane would jump.
        PutOver(targetCell->GetNode(), *planeTran);
        planeTran->Get<RabbitCollision>()->TriggerGo.Connect(this, [this](Ref<Node> other) { Hit(other); });
        // std::exchange returns the old flag, so the pool is built only the first time this line
        // is reached.
        if (!std::exchange(poolMade, true)) enemyPool = OptionsPool<BallController>(levelScene->enemyObj);
    }
    void Init() override {
        ScenePuzzle::Init();
        canWin = false;
        timmer = emyTimmer = 0;
        if (planeTran) {
            planeTran->SetPosition(planeOriPos->Position());
            planeSp->SetSprite(sprites.at(kFlying));
            protecObj->SetActive(false);
            PutOver(targetCell->GetNode(), *planeTran);
        }
        target = nullptr;
        if (textOriPos == Vec2{}) textOriPos = textCell->Position();
        textCell->SetActive(true);
        textCell->SetPosition(textOriPos);
        for (const Ref<BallController>& enemy : enemyList) Recycle(enemy);
        enemyList.clear();
    }
    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (!planeTran) return;
        planeTran->SetPosition(SceneCamera::ToWorld(targetCell->Position()));
        timmer += Time::kStep;
        guideText->SetText(std::to_string(static_cast<int>(timmer)));
        if (timmer >= limitTime) Solve(content, 1);
        if ((emyTimmer += Time::kStep) >= spawnCold) {
            SpawnEnemy(WaveSize());
            emyTimmer = 0;
        }
        // The predicate recycles each bird it removes, which keeps list and pool in step. A bird
        // at x = 20 stays; one at x = 20.1 goes.
        std::erase_if(enemyList, [this](const Ref<BallController>& enemy) {
            const Vec2 at = enemy->Position();
            if (std::abs(at.x) <= kSkyEdge && std::abs(at.y) <= kSkyEdge) return false;
            Recycle(enemy);
            return true;
        });
    }
    /// Strict tests: at exactly 3, 5, 8 or 10 seconds the wave keeps the smaller size.
    int WaveSize() {
        spawnNum = timmer > 10 ? 40 : timmer > 8 ? 30 : timmer > 5 ? 20 : timmer > 3 ? 12 : 6;
        return spawnNum;
    }
    void SpawnEnemy(int n) {
        // A quarter of the wave for each side, the last side also taking the remainder: 30 birds
        // give q = 7, so 7 on the line of anchors 0 and 1, 7 on that of 2 and 3, 7 at the x of
        // anchor 0 and 9 at the x of anchor 1.
        const int q = n / 4;
        const Vec2 a0 = anchors[0]->Position(), a1 = anchors[1]->Position(), a2 = anchors[2]->Position(),
                   a3 = anchors[3]->Position();
        for (int i = 0; i < n; ++i) {
            Vec2 at;
            if (i < q) {
                at = {Random::Float(a0.x, a1.x), a0.y};
            } else if (i < 2 * q) {
                at = {Random::Float(a2.x, a3.x), a2.y};
            } else {
                at = {i < 3 * q ? a0.x : a1.x, Random::Float(a0.y, a2.y)};
            }
            const Ref<BallController> enemy = enemyPool.PopOne();
            // Guards against listing one bird twice, should the pool hand out one that is still
            // listed.
            if (std::ranges::find(enemyList, enemy) == enemyList.end()) enemyList.push_back(enemy);
            enemy->GetNode().SetParent(&levelScene->GetNode());
            enemy->SetScale(1);
            enemy->SetPosition(at);
            enemy->SetActive(true);
            enemy->speed = enemySp;
            // The heading is worked out once, from the plane's place at the moment of spawning.
            enemy->Spit((planeTran->Position() - at).Normalized());
        }
    }
    void Recycle(const Ref<BallController>& enemy) {
        enemy->ResetRig();
        enemy->SetActive(false);
        enemyPool.PushOne(enemy);
    }
    void Hit(const Ref<Node>& other) {
        // `mask` is set by the first hit, so further birds touching the plane during the wait
        // cannot fail the same try again.
        if (win || canWin || mask || other->Name().find("enemy") == std::string::npos) return;
        mask = true;
        planeSp->SetSprite(sprites.at(kHit));
        Fail(content);
        StartRoutine(WaitInit(1));
    }
    void OnRelease() override {
        if (target == textCell) {
            // The drop is tested against the piece, not the plane: the piece is what lies on the
            // screen, and the plane follows it.
            if (UiHitted(textCell->Position(), 1) == targetCell) {
                protecObj->SetActive(true);
                textCell->SetActive(false);
                canWin = true;
            } else {
                StartRoutine(MoveTo(textCell, textOriPos, 0.3f));
            }
        }
        target = nullptr;
    }
};
TRICKLET_COMPONENT(Level_188);

}  // namespace tricklet
