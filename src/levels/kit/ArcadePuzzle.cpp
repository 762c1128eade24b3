/*
 * Moves the parts of arcade levels one fixed time step at a time, and judges the player's timing
 * against a zone. The free functions do the stepping and measuring; the puzzle classes add the
 * rules for a shot, a jump over a running arrow and a swinging gauge. A shot is decided at the
 * moment of firing: a hit is handed to a tween, a miss is flown step by step until it is put back.
 * Flags such as `canMove` and `canWin` carry that decision from one call to the next.
 */
#include "levels/kit/ArcadePuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace tricklet {

// The sign of `speed` holds the direction between calls. It is set, not flipped, at a border, so a
// mover still outside after the next step keeps heading back instead of jittering there.
void SwingStep(const Ref<Node>& mover, Axis axis, const Ref<Node>& low, const Ref<Node>& high, float& speed) {
    Advance(mover, axis, Time::kStep * speed);
    if (Along(axis, mover) > Along(axis, high)) {
        speed = -std::abs(speed);
    } else if (Along(axis, mover) < Along(axis, low)) {
        speed = std::abs(speed);
    }
}

void SwingValue(float& value, float& speed) {
    // Not clamped: 0.98 with a step of 0.05 gives 1.03 for one call, and the next steps lead back
    // down.
    value += Time::kStep * speed;
    if (value >= 1) {
        speed = -std::abs(speed);
    } else if (value <= 0) {
        speed = std::abs(speed);
    }
}

void Advance(const Ref<Node>& node, Axis axis, float distance) {
    Vec2 at = node->AnchoredPosition();
    (axis == Axis::x ? at.x : at.y) += distance;
    node->SetAnchoredPosition(at);
}

void PlaceBetween(const Ref<Node>& mover, Axis axis, const Ref<Node>& low, const Ref<Node>& high,
                  float across) {
    const float along = Random::Float(Along(axis, low), Along(axis, high));
    mover->SetPosition(axis == Axis::x ? Vec2{along, across} : Vec2{across, along});
}

bool Between(Axis axis, const Ref<Node>& node, const Ref<Node>& low, const Ref<Node>& high) {
    const float at = Along(axis, node);
    return at >= Along(axis, low) && at <= Along(axis, high);
}

// Reads both points through `ruler`, so the result is in the anchored units that `Advance` uses.
// The ruler is left lying at `to`.
float AnchoredDistance(const Ref<Node>& ruler, Vec2 from, const Ref<Node>& to, Axis axis) {
    ruler->SetPosition(from);
    const float start = Along(axis, ruler->AnchoredPosition());
    ruler->SetPosition(to->Position());
    return std::abs(Along(axis, ruler->AnchoredPosition()) - start);
}

void ArcadePuzzle::CueNearMiss(Axis axis, const Ref<Node>& node, const Ref<Node>& low,
                               const Ref<Node>& high) {
    const float at = Along(axis, node);
    // Positive only outside the zone: for 100 to 200, a node at 215 gives 15 and one at 150 gives
    // -50.
    const float off = std::max(Along(axis, low) - at, at - Along(axis, high));
    if (off > 0 && off <= nearMargin) Cue("nearMiss");
}

void SelfShotPuzzle::Reload() {
    canMove = true;
    canWin = false;
    tweener.Stop();
}

void SelfShotPuzzle::MeasureFlight(Axis flight) {
    // A duration, not a speed: 600 units at 1200 a second take 0.5 seconds.
    winSp = AnchoredDistance(tempRect, moveRect->Position(), winPos, flight) / arrowSpeed;
}

void SelfShotPuzzle::Fire(Axis zone, const Ref<Node>& low, const Ref<Node>& high) {
    canMove = false;
    // Kept for a miss too, since `PutBack` returns the piece here.
    tempMovePos = moveRect->Position();
    if (!Between(zone, moveRect, low, high)) {
        CueNearMiss(zone, moveRect, low, high);
        return;
    }
    canWin = true;
    tweener = Glide(moveRect, winPos->Position(), winSp, {this, [this] { Hit(); }});
}

bool SelfShotPuzzle::FlyMiss(Axis flight, float direction) {
    // On a hit the tween alone moves the piece.
    if (canWin) return false;
    Advance(moveRect, flight, Time::kStep * arrowSpeed * direction);
    return true;
}

void SelfShotPuzzle::PutBack() {
    canMove = true;
    moveRect->SetPosition(tempMovePos);
    Fail(content);
}

void JumpPuzzle::BindJump(Fields& f) {
    f("moveRect", moveRect)("jumpAns", jumpAns)("arrowRect", arrowRect)("arrOri", arrOri);
    f("borderL", borderL)("borderR", borderR)("sprites", sprites)("jumpSpeed", jumpSpeed);
    f("arrowSpeed", arrowSpeed);
    f.State("jump", jump)("canMove", canMove);
}

bool JumpPuzzle::Ready() {
    if (jumpAns.size() < 3) {
        Log::Error("jumpAns needs the rest, top and landing points");
        mask = true;
        return false;
    }
    jump = false;
    canMove = true;
    // Killed before the piece is placed, or a jump under way would carry it off again.
    tweener.Kill();
    moveRect->SetPosition(jumpAns[0]->Position());
    arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrOri)});
    return true;
}

// True only in the step that sends the arrow back to the right border.
bool JumpPuzzle::Run() {
    Advance(arrowRect, Axis::x, -Time::kStep * arrowSpeed);
    if (Along(Axis::x, arrowRect) >= Along(Axis::x, borderL)) return false;
    arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrowRect)});
    return true;
}

void JumpPuzzle::Trip() {
    mask = true;
    canMove = false;
    FailAndRestart(content);
}

// `jumpSpeed` is the seconds for each half, so 0.3 makes a jump of 0.6.
void JumpPuzzle::Jump() {
    jump = true;
    tweener = Sequence()
                  .Append(Animate(moveRect).Move(jumpAns[1]->Position(), jumpSpeed).SetEase(Ease::OutSine))
                  .Append(Animate(moveRect).Move(jumpAns[2]->Position(), jumpSpeed).SetEase(Ease::InSine))
                  .AppendCallback([this] { Land(); });
}

Tween JumpPuzzle::StepBack() {
    return Animate(moveRect).Move(jumpAns[0]->Position(), jumpSpeed).SetEase(Ease::Linear);
}

void JumpPuzzle::ShowPicture(const Ref<Image>& image, int picture) {
    image->SetSprite(sprites.at(picture));
    image->SetNativeSize();
}

void GaugePuzzle::BindGauge(Fields& f) {
    f("slider", slider)("sliderWinL", sliderWinL)("sliderWinR", sliderWinR)("sliderSpeed", sliderSpeed);
    // `sliderSpeed` is also state because swinging changes its sign.
    f.State("canMove", canMove)("value", tempValue)("sliderSpeed", sliderSpeed);
}

bool GaugePuzzle::Swing() {
    if (!canMove) return false;
    SwingValue(tempValue, sliderSpeed);
    slider->SetValue(tempValue);
    return true;
}

bool GaugePuzzle::Waited(float seconds) {
    timmer += Time::kStep;
    if (timmer < seconds) return false;
    timmer = 0;
    return true;
}

bool GaugePuzzle::Judge() {
    canMove = false;
    // A following `Waited` thus counts from the stop.
    timmer = 0;
    const float value = slider->Value();
    const bool good = value >= sliderWinL && value <= sliderWinR;
    if (!good && std::min(std::abs(value - sliderWinL), std::abs(value - sliderWinR)) <= kNearMiss)
        Cue("nearMiss");
    return good;
}

}  // namespace tricklet
