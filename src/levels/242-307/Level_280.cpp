#include <string>

#include "app/widgets/TimmerText.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Dodging what falls. Bombs pop up one after another at random places of the top row and fall to the
/// bottom; the finger slides the piece `moveRect` along the bottom row, wherever the touch began. A bomb that
/// touches the piece's trigger `tarCol` bursts, everything freezes and the level starts again after the
/// cross; `winLimit` bombs that reach the bottom win.
class Level_280 : public ArcadePuzzle {
    enum Picture { kBomb, kBurst };
    static constexpr float kNoOffset = -9999;

    Ref<Node> moveRect, borderL, borderR, borderB, borderT, manL, manR;
    Ref<RabbitCollision> tarCol;
    /// Dropped in this order.
    std::vector<Ref<Image>> booms;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    Ref<TimmerText> timmerText;
    float downSpeedMin = 2, downSpeedMax = 3, downIntervalMin = 0.8f, downIntervalMax = 1.5f;
    int winLimit = 3;

    /// From the piece to the finger along x, during a touch.
    float offPos = kNoOffset;
    float timmer = 0, downInterval = 0;
    /// The next bomb to drop, and the bombs that have reached the bottom.
    int index = 0, winIndex = 0;
    /// By index in `booms`: the bomb has fallen halfway past the piece since it last dropped.
    std::vector<bool> passed;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("tarCol", tarCol)("booms", booms)("sprites", sprites)("borderL", borderL);
        f("borderR", borderR)("borderB", borderB)("borderT", borderT)("manL", manL)("manR", manR);
        f("downSpeedMin", downSpeedMin)("downSpeedMax", downSpeedMax)("downIntervalMin", downIntervalMin);
        f("downIntervalMax", downIntervalMax)("winLimit", winLimit)("timmerText", timmerText);
        f.State("index", index)("winIndex", winIndex)("mask", mask);
    }
    void Start() override {
        tarCol->TriggerGo.Connect(this, [this](Ref<Node> other) { TarCol_TriggetAction(other); });
    }
    void Init() override {
        ArcadePuzzle::Init();
        index = winIndex = 0;
        timmerText->SetValue("0");
        offPos = kNoOffset;
        moveRect->SetPosition(borderB->Position());
        for (const Ref<Image>& bomb : booms) {
            Animate(&bomb->GetNode()).Kill();
            ShowPicture(bomb, kBomb);
            bomb->SetActive(false);
        }
        // The first bomb drops on the first frame.
        downInterval = timmer = downIntervalMin;
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (Input::I().IsPointerHeld()) Steer(Input::I().Pointer().x);
        CueCloseOnes();
        timmer += Time::kStep;
        if (timmer >= downInterval) {
            downInterval = Random::Float(downIntervalMin, downIntervalMax);
            timmer = 0;
            Drop();
        }
    }
    void OnRelease() override {
        ArcadePuzzle::OnRelease();
        offPos = kNoOffset;
    }

    void Steer(float pointerX) {
        if (offPos == kNoOffset) offPos = pointerX - Along(Axis::x, moveRect);
        float x = pointerX - offPos;
        if (x <= Along(Axis::x, borderL)) {
            x = Along(Axis::x, borderL);
        } else if (x >= Along(Axis::x, borderR)) {
            x = Along(Axis::x, borderR);
        }
        moveRect->SetPosition({x, Along(Axis::y, borderB)});
    }
    void Drop() {
        // A bomb that has not come down yet stays where it is; the drop waits for a free one.
        const Ref<Image> bomb = NextFreeBomb();
        if (!bomb) return;
        passed.resize(booms.size());
        passed[(index + booms.size() - 1) % booms.size()] = false;
        float x = Random::Float(Along(Axis::x, manL), Along(Axis::x, manR));
        if (x > Along(Axis::x, borderR)) {
            x = Along(Axis::x, borderR);
        } else if (x < Along(Axis::x, borderL)) {
            x = Along(Axis::x, borderL);
        }
        Node& node = bomb->GetNode();
        node.SetPosition({x, Along(Axis::y, borderT)});
        node.SetScale(0);
        bomb->SetActive(true);
        Animate(&node).Scale(1, 0.5f).SetEase(Ease::OutBack).OnComplete([this, bomb] {
            Animate(&bomb->GetNode())
                .MoveY(Along(Axis::y, Bottom), Random::Float(downSpeedMin, downSpeedMax))
                .SetEase(Ease::Linear)
                .OnComplete([this, bomb] { Land(bomb); });
        });
    }
    /// The next bomb of the list in turn, going round once it is used up; none while every bomb is falling.
    Ref<Image> NextFreeBomb() {
        const int count = static_cast<int>(booms.size());
        for (int tried = 0; tried < count; ++tried) {
            const Ref<Image> bomb = booms[index % count];
            index = (index + 1) % count;
            if (!bomb->GetNode().IsActive()) return bomb;
        }
        return {};
    }
    void Land(const Ref<Image>& bomb) {
        if (mask || win) return;
        bomb->SetActive(false);
        timmerText->SetValue(std::to_string(++winIndex));
        if (winIndex < winLimit) return;
        StopAll();
        Solve(content);
    }
    /// Cues "nearMiss" for a bomb that has just fallen halfway past the piece's trigger, within `nearMargin`
    /// of its side.
    void CueCloseOnes() {
        const Rect piece = tarCol->GetNode().WorldBounds();
        for (std::size_t i = 0; i < booms.size() && i < passed.size(); ++i) {
            if (passed[i] || !booms[i]->GetNode().IsActive()) continue;
            const Rect fell = booms[i]->GetNode().WorldBounds();
            if (fell.Centre().y >= piece.Centre().y) continue;
            passed[i] = true;
            if (std::max(fell.min.x - piece.max.x, piece.min.x - fell.max.x) <= nearMargin) Cue("nearMiss");
        }
    }
    void TarCol_TriggetAction(const Ref<Node>& other) {
        // Two bombs that arrive together, or one that arrives as the last lands, give one outcome.
        if (mask || win || other->Name().find("boom") == std::string::npos) return;
        mask = true;
        if (const Ref<Image> burst = other->Get<Image>()) ShowPicture(burst, kBurst);
        StopAll();
        FailAndRestart(content);
    }
    void StopAll() {
        for (const Ref<Image>& bomb : booms) Animate(&bomb->GetNode()).Kill();
    }
    void ShowPicture(const Ref<Image>& image, Picture picture) {
        image->SetSprite(sprites.at(picture));
        image->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_280);

}  // namespace tricklet
