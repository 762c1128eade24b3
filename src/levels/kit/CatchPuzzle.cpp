/*
 * Runs a catching game in which pooled things grow in at the top, fall by tween and are judged on
 * trigger contact. Each update slides the catcher, spawns when the interval is up, then looks for
 * the lowest good thing. Contacts lead to a catch, a win or `Lose`; while `mask` or `win` is set,
 * they and the steering and spawning do nothing. `boomList` holds each popped thing until its fall
 * ends or `Init` returns it to the pool.
 */
#include "levels/kit/CatchPuzzle.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace tricklet {

// The offset is taken on the first held step and kept until `LetGo`: with the finger at 500 and
// the piece at 200 it is 300, so a finger at 520 puts the piece at 220. Clamping at a border
// leaves the offset unchanged.
void Steering::Step(const Ref<Node>& piece, const Ref<Node>& borderL, const Ref<Node>& borderR, float lineY) {
    if (!Input::I().IsPointerHeld()) return;
    const float pointer = Input::I().Pointer().x;
    if (offPos == kNoHold) offPos = pointer - piece->Position().x;
    float x = pointer - offPos;
    if (x <= borderL->Position().x) {
        x = borderL->Position().x;
    } else if (x >= borderR->Position().x) {
        x = borderR->Position().x;
    }
    piece->SetPosition({x, lineY});
}

void CatchPuzzle::Bind(Fields& f) {
    f("tarCol", tarCol)("planeCol", planeCol)("moveRect", moveRect)("borderL", borderL)("borderR", borderR);
    f("borderB", borderB)("borderT", borderT)("nearL", nearL)("nearR", nearR)("timmerText", timmerText);
    f("boomObj", boomPool)("sprites", sprites)("downSpeedMin", downSpeedMin)("downSpeedMax", downSpeedMax);
    f("downInterval", downInterval)("winLimit", winLimit);
    f.State("index", index)("lowestGood", lowestGood);
}

void CatchPuzzle::Start() {
    tarCol->TriggerGo.Connect(this, [this](Ref<Node> other) { TarCol_TriggetAction(other); });
    planeCol->TriggerGo.Connect(this, [this](Ref<Node> other) { PlaneCol_TriggetAction(other); });
}

void CatchPuzzle::Init() {
    ArcadePuzzle::Init();
    index = 0;
    timmerText->SetValue("0");
    steering.LetGo();
    moveRect->SetPosition(borderB->Position());
    // A full timer makes the first update spawn at once.
    timmer = downInterval;
    for (const Ref<Image>& item : boomList) {
        Animate(&item->GetNode()).Kill();
        item->GetNode().SetActive(false);
        boomPool.PushOne(item);
    }
    boomList.clear();
    lowestGood = {};
}

void CatchPuzzle::OnUpdate() {
    ArcadePuzzle::OnUpdate();
    if (mask || win) return;
    steering.Step(moveRect, borderL, borderR, borderB->Position().y);
    timmer += Time::kStep;
    if (timmer >= downInterval) {
        timmer = 0;
        Spawn();
    }
    FindLowestGood();
}

void CatchPuzzle::FindLowestGood() {
    lowestGood = {};
    for (const Ref<Image>& item : boomList) {
        const Ref<Node> node = &item->GetNode();
        // Caught things stay in `boomList`, so one stops counting here only when it is inactive,
        // has another parent or is no longer named exactly "true".
        if (!node->IsActive() || node->Parent() != content || node->Name() != "true") continue;
        if (!lowestGood || node->Position().y < lowestGood->Position().y) lowestGood = node;
    }
}

void CatchPuzzle::OnRelease() {
    ArcadePuzzle::OnRelease();
    steering.LetGo();
}

void CatchPuzzle::Spawn() {
    const Ref<Image> item = boomPool.PopOne();
    boomList.push_back(item);
    Node& node = item->GetNode();
    node.SetParent(content);
    Dress(item);
    const Ref<Node> ref = &node;
    Animate(ref).Kill();
    node.SetPosition({Random::Float(borderL->Position().x, borderR->Position().x), borderT->Position().y});
    node.SetActive(true);
    node.SetScale(0);
    // The thing stays at the top while it grows for half a second, then falls. The random value is
    // the duration of the fall, so larger `downSpeedMin` and `downSpeedMax` give slower falls.
    Animate(ref).Scale(1, 0.5f).SetEase(Ease::OutBack).OnComplete([this, ref, item] {
        Animate(ref)
            .MoveY(PlayArea().min.y, Random::Float(downSpeedMin, downSpeedMax))
            .SetEase(Ease::Linear)
            .OnComplete([this, ref, item] {
                ref->SetActive(false);
                boomPool.PushOne(item);
                std::erase(boomList, item);
            });
    });
}

void CatchPuzzle::TarCol_TriggetAction(const Ref<Node>& other) {
    if (mask || win) return;
    Animate(other).Kill();
    if (other->Name().find("true") != std::string::npos) {
        const auto caught = std::ranges::find_if(
            boomList, [&](const Ref<Image>& item) { return &item->GetNode() == other.Get(); });
        if (caught == boomList.end()) return;
        timmerText->SetValue(std::to_string(++index));
        // `*caught` refers into `boomList`, so `Keep` must not alter the list while it still uses
        // its argument.
        Keep(*caught);
        FindLowestGood();
        if (index >= winLimit) {
            StopAll();
            Solve(content);
        }
    } else if (other->Name().find("false") != std::string::npos) {
        Lose();
    }
}

void CatchPuzzle::PlaneCol_TriggetAction(const Ref<Node>& other) {
    if (mask || win || other->Name().find("true") == std::string::npos) return;
    CueNearMiss(Axis::x, other, nearL, nearR);
    Lose();
}

void CatchPuzzle::StopAll() {
    for (const Ref<Image>& item : boomList) Animate(&item->GetNode()).Kill();
    lowestGood = {};
}

void CatchPuzzle::Lose() {
    // Set first, so that a further contact before the restart is ignored.
    mask = true;
    StopAll();
    FailAndRestart(content);
}

}  // namespace tricklet
