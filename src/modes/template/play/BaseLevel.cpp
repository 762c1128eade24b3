/*
 * Gives levels their shared behaviour: it routes gestures on chosen nodes to the touch hooks,
 * glides pieces to local positions, and passes texts and results to the play screen. SetMoveEvent
 * wires a node, whose touches reach the hooks until Win sets isOver_. A solved level calls Win,
 * plays its reaction and then calls GameOver. All that goes to the screen passes through Bridge,
 * so SetGameLevelBridg has to come first.
 */
#include "modes/template/play/BaseLevel.h"

#include "engine/motion/ClipPlayer.h"

namespace tricklet::Modes {

void BaseLevel::SetMoveEvent(Ref<Node> obj) {
    AddGameObjectPos(obj);
    const Ref<Gestures> gestures = obj->Add<Gestures>();
    gestures->SetSingleFinger(Mode().config.singleFinger);
    gestures->onStart.Connect(this, [this, obj](const Gesture& gesture) {
        if (isOver_) return;
        // Otherwise the glide would go on pulling the piece away from the finger.
        glides_[obj.Id()].Kill();
        OnTouchStart(obj, gesture);
    });
    gestures->onMove.Connect(this, [this, obj](const Gesture& gesture) {
        if (!isOver_) OnTouchMove(obj, gesture);
    });
    gestures->onPinch.Connect(this, [this, obj](const Gesture& gesture) {
        if (!isOver_) Pinch(obj, gesture);
    });
    gestures->onEnd.Connect(this, [this, obj](const Gesture& gesture) {
        // Cleared even after Win, so that the next pinch measures from its own start.
        twoFingerDistance_.reset();
        if (!isOver_) OnTouchEnd(obj, gesture);
    });
}

void BaseLevel::SetMoveEventOnChildren(Ref<Node> parent) {
    for (const Ref<Node>& child : parent->Children()) SetMoveEvent(child);
}

void BaseLevel::Pinch(Ref<Node> obj, const Gesture& gesture) {
    // Levels divide by the first distance.
    if (!twoFingerDistance_ && gesture.twoFingerDistance > 0) twoFingerDistance_ = gesture.twoFingerDistance;
    // With distances of 0, 200 and 300, the first step is skipped, and the other two both pass 200
    // as the start.
    if (twoFingerDistance_) OnTouchScale(obj, gesture, *twoFingerDistance_);
}

Vec2 BaseLevel::GetGameObjectPos(Ref<Node> obj) const {
    const auto noted = posDic_.find(obj.Id());
    return noted == posDic_.end() ? Vec2{} : noted->second;
}

void BaseLevel::MoveGameObjectPos(Ref<Node> obj, Vec2 pos, std::function<void()> callback) {
    Tween& glide = glides_[obj.Id()];
    // Two glides on one node would pull it to different places, so the earlier one ends first.
    glide.Kill();
    glide = Animate(obj).MoveLocal(pos, 0.3f);
    if (callback) glide.OnComplete(std::move(callback));
}

void BaseLevel::Reject(Ref<Node> obj) {
    GameErr(obj->Position());
    SendHome(obj);
}

void BaseLevel::Drag(Ref<Node> obj, const Gesture& gesture) const {
    obj->SetPosition(obj->Position() + gesture.delta);
}

void BaseLevel::SwitchLook(Ref<Node> owner, std::string_view from, std::string_view to) {
    owner->Find(from)->SetActive(false);
    owner->Find(to)->SetActive(true);
}

void BaseLevel::Cue(std::string_view clip, bool thenRest) {
    for (const Ref<ClipPlayer>& player : GetNode().GetAllBelow<ClipPlayer>()) {
        if (player->Has(clip))
            player->Play(clip, thenRest ? Callback<>(player.Get(), &ClipPlayer::Reset) : nullptr);
    }
}

void BaseLevel::SetContent(int resIndex) {
    const auto text = [&](std::string_view kind) {
        // Level 7 reads "ui_level_7_title", "ui_level_7_tip" and "ui_level_7_pass".
        return GetText(fmt::format("ui_level_{}_{}", resIndex, kind));
    };
    SetContent(text("title"), text("tip"), text("pass"));
}

void BaseLevel::SetContent(std::string title, std::string tip, std::string overContent) {
    Bridge().SetContent(std::move(title), std::move(tip), std::move(overContent));
}

void BaseLevel::Win() {
    // Set before the screen is told, so touches are already shut out by then.
    isOver_ = true;
    FixOverState();
}

void BaseLevel::GameOver() {
    Cue("solved");
    Bridge().GameOver();
}

void BaseLevel::GameErr(Vec2 target) {
    Cue("wrong", true);
    Bridge().GameErr(target);
}

OnGameLevelBridg& BaseLevel::Bridge() const {
    // Reached when a level sets texts or reports a result before it was given a screen.
    if (!bridge_) throw Error("{} is on no play screen", GetNode().Path());
    return *bridge_;
}

}  // namespace tricklet::Modes
