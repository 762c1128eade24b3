#include <cmath>
#include <numbers>

#include "app/text/LanguageManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Penalties against a keeper who runs to and fro. A shot flies at the spot of the goal that was lit when
/// `shootBtn` was tapped, and is caught when it lands within the keeper's reach, `manLT` to `manRT`. Two
/// goals can be scored; the third shot is always caught, and the keeper holds the ball while a tug-of-war
/// bar drains. Filling the bar with `qteBtn` wins nothing: the answer is to take the ball, `result`, out of
/// his hands.
///
/// `manCatchAn` rides on `playBall`, turned with it towards the keeper, so that a keeper put there holds
/// the ball. `manLT` and `manRT` ride on the keeper.
class Level_202 : public Puzzle {
    static constexpr float timeCold = 1;
    static constexpr const char* shakeAni = "Shake";
    static constexpr float kTakenSeconds = 0.5f, kGoalPause = 1;
    static constexpr int kGoalsBeforeTheCatch = 2;

    Ref<Text> btnText;
    Ref<Button> shootBtn, qteBtn;
    Ref<OperateCell> result;
    /// The spots of the goal, one lit at a time.
    std::vector<Ref<Image>> ballImgs;
    Color hideCol{1, 1, 1, 0.35f}, showCol{0.99f, 0.84f, 0.25f, 1};
    Ref<Node> ballOriTran, playBall, lan, ran, manLT, manRT, manCatchAn, manOripos, winAn;
    Ref<Image> manImg;
    /// Standing, and diving.
    std::vector<Sprite> sprites;
    float shootTime = 2, manMoveTime = 2, qteAdd = 0.1f, qteDeScale = 0.1f;
    /// One open mark and one scored mark for each of the three goals.
    std::vector<Ref<Node>> stateImgs, stateWinImgs;
    Ref<Animator> ballAni;
    Ref<Slider> qteSlider;

    int ballIndex = 0, gameIndex = 0;
    bool shooting = false, manMove = false, qteBegin = false, lose = false;
    /// 0 runs towards `ran`, 1 towards `lan`.
    int manDir = 0;
    float timmer = 0, manSpeed = 0, sliderValue = 0.5f;
    Vec2 manPos, ballPos;

    void Bind(Fields& f) override {
        f("btnText", btnText)("shootBtn", shootBtn)("qteBtn", qteBtn)("result", result);
        f("ballImgs", ballImgs)("hideCol", hideCol)("showCol", showCol)("ballOriTran", ballOriTran);
        f("playBall", playBall)("lan", lan)("ran", ran)("manLT", manLT)("manRT", manRT);
        f("manCatchAn", manCatchAn)("manOripos", manOripos)("winAn", winAn)("manImg", manImg);
        f("sprites", sprites)("shootTime", shootTime)("manMoveTime", manMoveTime)("qteAdd", qteAdd);
        f("qteDeScale", qteDeScale)("stateImgs", stateImgs)("stateWinImgs", stateWinImgs);
        f("ballAni", ballAni)("qteSlider", qteSlider);
        f.State("ballIndex", ballIndex)("gameIndex", gameIndex)("manDir", manDir)("timmer", timmer);
        f.State("shooting", shooting)("qteBegin", qteBegin)("lose", lose)("sliderValue", sliderValue);
    }
    void Start() override {
        LanguageManager::ChangeFont(btnText);
        shootBtn->onClick.Connect(this, [this] { ShootBtnClick(); });
        qteBtn->onClick.Connect(this, [this] { QTEbtnClick(); });
        btnText->SetFontSize(48);
        btnText->SetText(
            LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide("level202_shoot").question));
    }
    void Init() override {
        Puzzle::Init();
        lose = shooting = qteBegin = false;
        manMove = true;
        timmer = 0;
        gameIndex = 0;
        manDir = 0;
        sliderValue = 0.5f;
        for (const Ref<Image>& spot : ballImgs) spot->SetColor(hideCol);
        ballIndex = 0;
        ballImgs.at(0)->SetColor(showCol);
        Deactivate(playBall);
        manSpeed = std::abs(ran->Position().x - lan->Position().x) / manMoveTime;
        ResetKeeper();
        Activate(stateImgs);
        Deactivate(stateWinImgs);
        ballAni->SetBool(shakeAni, false);
        result->GetNode().SetHittable(false);
        playBall->BringToFront();
        Activate(shootBtn);
        Deactivate(qteSlider);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win) return;
        if (!shooting) {
            timmer += Time::kStep;
            if (timmer > timeCold) {
                timmer = 0;
                ballImgs[ballIndex]->SetColor(hideCol);
                ballIndex = (ballIndex + 1) % static_cast<int>(ballImgs.size());
                ballImgs[ballIndex]->SetColor(showCol);
            }
        }
        if (manMove) {
            const float step = manSpeed * Time::kStep;
            manImg->SetPosition(manImg->Position() + Vec2{manDir == 0 ? step : -step, 0});
            if (manImg->Position().x < lan->Position().x) {
                manDir = 0;
            } else if (manImg->Position().x > ran->Position().x) {
                manDir = 1;
            }
        }
        if (qteBegin) {
            sliderValue -= Time::kStep * qteDeScale;
            if (sliderValue > 1) {
                sliderValue = 1;
                qteBegin = false;
            } else if (sliderValue < 0) {
                sliderValue = 0;
                qteBegin = false;
                lose = mask = true;
                Fail({}, {this, &Level_202::BarLost});
            }
            qteSlider->SetValue(sliderValue);
        }
    }
    void OnRelease() override {
        if (win || mask || lose || target != result) return;
        Decide();
        ballAni->SetBool(shakeAni, false);
        playBall->SetSiblingIndex(1);
        Glide(playBall, winAn->Position(), kTakenSeconds,
              {this, [this] {
                   ScoreMark();
                   SolveThen({}, {this, [this] { StartRoutine(WaitWin(1)); }});
               }});
    }

    void ShootBtnClick() {
        if (shooting || win) return;
        shooting = true;
        playBall->SetPosition(ballOriTran->Position());
        playBall->SetRotation(0);
        Activate(playBall);
        Glide(playBall, ballImgs[ballIndex]->Position(), shootTime, {this, &Level_202::Landed});
    }
    void QTEbtnClick() { sliderValue += qteAdd; }

    void Landed() {
        manMove = false;
        manImg->SetSprite(sprites.at(1));
        ballPos = playBall->Position();
        manPos = manImg->Position();
        manImg->SetRotation(Bearing(manPos, ballPos) + 270);
        playBall->SetRotation(Bearing(ballPos, manPos) + 270);
        if (gameIndex >= kGoalsBeforeTheCatch) {
            manImg->SetPosition(manCatchAn->Position());
            qteBegin = true;
            lose = false;
            Deactivate(shootBtn);
            Activate(qteSlider);
            result->GetNode().SetHittable(true);
            ballAni->SetBool(shakeAni, true);
        } else if (ballPos.x > manLT->Position().x && ballPos.x < manRT->Position().x) {
            manImg->SetPosition(manCatchAn->Position());
            Fail({}, {this, [this] { NextShot(); }});
        } else {
            manImg->SetPosition(manImg->Position() + (manCatchAn->Position() - manImg->Position()) * 0.15f);
            ScoreMark();
            StartRoutine(AfterGoal());
        }
    }
    Routine AfterGoal() {
        for (float waited = 0; waited < kGoalPause; waited += Time::kStep) co_yield NextStep{};
        NextShot();
        manSpeed *= 1.2f;
        if (gameIndex >= kGoalsBeforeTheCatch) manSpeed *= 2;
    }
    void BarLost() {
        NextShot();
        Activate(shootBtn);
        Deactivate(qteSlider);
        sliderValue = 0.5f;
        qteSlider->SetValue(sliderValue);
        mask = false;
    }

    void NextShot() {
        ResetKeeper();
        Deactivate(playBall);
        shooting = false;
        manMove = true;
    }
    void ResetKeeper() {
        manImg->SetSprite(sprites.at(0));
        manImg->SetPosition(manOripos->Position());
        manImg->SetRotation(0);
    }
    void ScoreMark() {
        if (gameIndex < std::ssize(stateImgs)) {
            Deactivate(stateImgs[gameIndex]);
            Activate(stateWinImgs[gameIndex]);
        }
        ++gameIndex;
    }
    /// Degrees anticlockwise from the x axis, of the way from `from` to `to`.
    static float Bearing(Vec2 from, Vec2 to) {
        return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    }
};
TRICKLET_COMPONENT(Level_202);

}  // namespace tricklet
