#include <string>

#include "engine/Log.h"
#include "levels/kit/CatchPuzzle.h"

namespace tricklet {

/// The man at the top slides along `borderT`, and bombs rise from `borderB` to the top of the play area, each
/// aimed at where he is when it is lit: somewhere between his edges `manL` and `manR`. `booms` are lit in
/// order, one every `downInterval` seconds, each once a try; `winLimit` of them that get past him win, and
/// one that touches him restarts the level. One that gets past within `nearMargin` of his edges cues
/// "nearMiss".
class Level_305 : public ArcadePuzzle {
    enum Face { kNormal, kHit };

    Ref<RabbitCollision> tarCol;
    Ref<Node> moveRect, borderL, borderR, borderB, borderT, manL, manR;
    Ref<Image> manFace;
    Ref<TimmerText> timmerText;
    /// In the order of `Face`.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> booms;
    /// Optional: shown where a bomb that got past goes off, on the height of `borderT`.
    Ref<Node> burst;
    float downSpeedMin = 2, downSpeedMax = 3, downInterval = 1.5f;
    int winLimit = 3;

    Steering steering;
    float timmer = 0;
    /// The next bomb to light, and the bombs that got past.
    int index = 0, winIndex = 0;

    void Bind(Fields& f) override {
        f("tarCol", tarCol)("moveRect", moveRect)("borderL", borderL)("borderR", borderR)("borderB", borderB);
        f("borderT", borderT)("manL", manL)("manR", manR)("manFace", manFace)("timmerText", timmerText);
        f("sprites", sprites)("booms", booms)("burst", burst)("downSpeedMin", downSpeedMin)("downSpeedMax",
                                                                                            downSpeedMax);
        f("downInterval", downInterval)("winLimit", winLimit);
        f.State("index", index)("winIndex", winIndex);
    }
    void Start() override {
        tarCol->TriggerGo.Connect(this, [this](Ref<Node> other) { TarCol_TriggetAction(other); });
    }
    void Init() override {
        ArcadePuzzle::Init();
        if (sprites.size() <= kHit || booms.size() < static_cast<size_t>(winLimit)) {
            Log::Error("the man needs two faces, and there must be a bomb for each one to get past");
            mask = true;
            return;
        }
        index = winIndex = 0;
        timmerText->SetValue("0");
        steering.LetGo();
        moveRect->SetPosition(borderT->Position());
        StopBombs();
        for (const Ref<Node>& boom : booms) boom->SetActive(false);
        timmer = downInterval;
        manFace->SetSprite(sprites[kNormal]);
        if (burst) burst->SetActive(false);
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        steering.Step(moveRect, borderL, borderR, borderT->Position().y);
        timmer += Time::kStep;
        if (timmer >= downInterval) {
            timmer = 0;
            Light();
        }
    }
    void OnRelease() override {
        ArcadePuzzle::OnRelease();
        steering.LetGo();
    }

    /// Each bomb once a try; once all are lit, the clock goes on lighting none.
    void Light() {
        if (index >= static_cast<int>(booms.size())) return;
        const Ref<Node> boom = booms[index++];
        float x = Random::Float(manL->Position().x, manR->Position().x);
        if (x > borderR->Position().x) {
            x = borderR->Position().x;
        } else if (x < borderL->Position().x) {
            x = borderL->Position().x;
        }
        boom->SetPosition({x, borderB->Position().y});
        boom->SetActive(true);
        boom->SetScale(0);
        Animate(boom).Scale(1, 0.5f).SetEase(Ease::OutBack).OnComplete([this, boom] {
            Animate(boom)
                .MoveY(PlayArea().max.y, Random::Float(downSpeedMin, downSpeedMax))
                .SetEase(Ease::Linear)
                .OnComplete([this, boom] { Passed(boom); });
        });
    }
    void Passed(const Ref<Node>& boom) {
        if (mask || win) return;
        timmerText->SetValue(std::to_string(++winIndex));
        CueNearMiss(Axis::x, boom, manL, manR);
        boom->SetActive(false);
        if (burst) {
            burst->SetActive(false);
            burst->SetPosition({Along(Axis::x, boom), Along(Axis::y, borderT)});
            burst->SetActive(true);
        }
        if (winIndex >= winLimit) {
            StopBombs();
            Solve(content);
        }
    }
    void TarCol_TriggetAction(const Ref<Node>& other) {
        // A bomb that reaches him as the last one gets past, or two at once, make one outcome.
        if (mask || win || other->Name().find("boom") == std::string::npos) return;
        mask = true;
        manFace->SetSprite(sprites[kHit]);
        StopBombs();
        FailAndRestart(content);
    }
    void StopBombs() {
        for (const Ref<Node>& boom : booms) Animate(boom).Kill();
    }
};
TRICKLET_COMPONENT(Level_305);

}  // namespace tricklet
