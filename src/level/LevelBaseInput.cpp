// How LevelBase turns fingers and sensors into its hooks.

#include "app/util/Utils.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "level/LevelBase.h"

namespace tricklet {
namespace {

// A spread of 50 reaches `OnScale` as 10 times `Time::kStep`.
constexpr float kScalePerPixel = 0.2f * Time::kStep;

}  // namespace

// Play runs only while neither `mask` nor `panelMask_` is set; otherwise just the finger and shake
// state is kept up, so that play resumes without a stale press.
void LevelBase::Update() {
    if (!mask && !panelMask_) {
        OnUpdate();
        return;
    }
    // The finger that closes a pop-up must not count as a tap or a drop in the level behind it. One that
    // goes down while the level itself waits, as a try starts over, presses once play goes on.
    const auto touches = Input::I().Touches();
    if (touches.empty() || touches.front().phase == TouchPhase::Began) following_ = false;
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) pressWaits_ = !panelMask_;
    if (touches.empty() || touches.front().IsLifted() || panelMask_) pressWaits_ = false;
    shakeTest_.Reset();
}

// Fingers go first: the swipe step reads the `following_` and `pointSpeed` they leave, and
// `LimitCells` must see the cells after a drag has moved them.
void LevelBase::OnUpdate() {
    DispatchFingers();
    DispatchSwipe();
    if (!limitCells.empty()) LimitCells(limitCells);
    DispatchMotion();
}

void LevelBase::DispatchFingers() {
    const auto touches = Input::I().Touches();
    if (touches.empty()) return;
    if (touches[0].phase == TouchPhase::Began) following_ = true;
    // The exchange spends the wait in the first step of play, so a press is replayed at most once,
    // and is dropped if a second finger is down or the first has lifted.
    if (std::exchange(pressWaits_, false) && touches.size() == 1 && !touches[0].IsLifted()) {
        following_ = true;
        // The copy poses as a new press, so that `checkOnclick`, `target` and `offset` start from
        // where the finger is now.
        Touch pressed = touches[0];
        pressed.phase = TouchPhase::Began;
        DispatchOneFinger(pressed);
        return;
    }
    if (!following_) return;

    if (touches.size() == 1) {
        DispatchOneFinger(touches[0]);
    } else if (touches.size() == 2) {
        DispatchTwoFingers(touches[0], touches[1]);
    } else if (touches[2].phase == TouchPhase::Began) {
        target = UiHitted(touches[0].position, 0);
        target2 = UiHitted(touches[1].position, 0);
        target3 = UiHitted(touches[2].position, 0);
        MultiTouchPress();
    } else if (touches[2].phase == TouchPhase::Ended) {
        OnRelease();
    }
}

void LevelBase::DispatchOneFinger(const Touch& touch) {
    // Straight distance from the press, not the length of the path: a finger that wanders off and
    // comes back within `onClickLimit` still clicks, however long it was down.
    const float travel = Distance(checkOnclick, touch.position);
    switch (touch.phase) {
        case TouchPhase::Began:
            checkOnclick = touch.position;
            changeFinger_ = false;
            target = UiHitted();
            Press();
            // With the finger at (100, 50) and the cell at (90, 40) this is (10, 10), so a finger
            // at (130, 50) later puts the cell at (120, 40).
            if (target) offset = touch.position - target->Position();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // After two fingers the one left may not be the one that grabbed the cell; measuring
            // again keeps the cell from jumping.
            if (target && std::exchange(changeFinger_, false)) offset = touch.position - target->Position();
            if (target && target->CanMove && travel > onDragLimit)
                target->SetPosition(touch.position - offset);
            Drag();
            break;
        case TouchPhase::Ended:
            if (travel < onClickLimit) OnClick(target);
            OnRelease();
            break;
        case TouchPhase::Canceled: break;
    }
}

void LevelBase::DispatchTwoFingers(const Touch& first, const Touch& second) {
    changeFinger_ = true;
    const Vec2 span = second.position - first.position;
    if (second.phase == TouchPhase::Began) {
        twoFingers_.Begin(span);
        target = UiHitted(first.position, 0);
        target2 = UiHitted(second.position, 0);
        Press();
        if (target) offset = first.position + span / 2 - target->Position();
        rotateTarget = target ? target : target2;
    }
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
        const TwoFingers::Change change = twoFingers_.Move(span);
        if (rotateTarget && rotateTarget->DoubleRotate) {
            rotateTarget->SetRotation(rotateTarget->Rotation() + change.twist);
        }
        Drag();
        OnScale(change.spread * kScalePerPixel);
    }
    if (second.phase == TouchPhase::Ended) OnRelease();
}

void LevelBase::Press() {
    if (cellCtrlBtn && target) {
        target->OnFocus(cellCtrlBtn);
        tempTarget = target;
    }
    // Without this the first `Drag` would measure its speed from where the previous gesture ended.
    lastPointer_ = Input::I().Pointer();
    OnPress();
}

void LevelBase::Drag() {
    const Vec2 pointer = Input::I().Pointer();
    // Screen diagonals per second: a 600 by 800 screen has a diagonal of 1000, so 20 pixels in one
    // step give 0.02 / `Time::kStep`.
    pointSpeed = Distance(pointer, std::exchange(lastPointer_, pointer)) / Scene::I().ScreenSize().Length() /
                 Time::kStep;
    OnDrag();
}

void LevelBase::DispatchSwipe() {
    const auto touches = Input::I().Touches();
    if (touches.empty() || !following_) return;
    // From two fingers on, the second one draws the stroke.
    const SwipeTracker::Turns turns = swipe.Track(touches[touches.size() == 1 ? 0 : 1]);
    if (turns.upDown) OnUDErasure();
    if (turns.leftRight) OnLRErasure();
    if (turns.stroke) OnErasure();
    if (turns.stroke && pointSpeed >= pointLimitSp) OnErasureWithSpLimit();
}

void LevelBase::DispatchMotion() {
    const Vec3 acceleration = Input::I().Acceleration();
    // `IsShake` stands first so that it gets the readings even while `openShark` is off.
    if (shakeTest_.IsShake(acceleration) && openShark) SharkDevice();
    if (!cradle) return;
    switch (tiltTest_.Read(acceleration.y)) {
        case TiltTest::Event::ChangedSide: Cradling(acceleration.y); break;
        case TiltTest::Event::OnEnd: ResetCradle(acceleration.y); break;
        case TiltTest::Event::None: break;
    }
}

void LevelBase::SharkDevice() { Utils::Vibrate(); }

std::vector<Ref<Node>> LevelBase::HitsAt(Vec2 position) { return Raycast(position); }

// A `CellController` button sets `IsRotate` and gives no cell, and like a miss it leaves the
// focused cell alone. Any other button unfocuses `tempTarget` before `Press` focuses the new one.
Ref<OperateCell> LevelBase::UiHitted() {
    const Ref<Button> button = UiHitted<Button>(Input::I().Pointer(), 0);
    IsRotate = button && button->Get<CellController>();
    if (!button || IsRotate) return {};
    if (cellCtrlBtn && tempTarget) tempTarget->Unfocus();
    return button->Get<OperateCell>();
}

Ref<OperateCell> LevelBase::UiHitted(Vec2 position, int index) {
    const Ref<Button> button = UiHitted<Button>(position, index);
    return button ? button->Get<OperateCell>() : nullptr;
}

}  // namespace tricklet
