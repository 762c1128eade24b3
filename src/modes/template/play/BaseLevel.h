#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/input/Gestures.h"
#include "engine/motion/Tween.h"
#include "modes/template/module/ModeComponent.h"

namespace tricklet::Modes {

/// What a level tells the screen that it is played on.
class OnGameLevelBridg {
public:
    /// The heading, the hint and the closing line.
    virtual void SetContent(std::string title, std::string tip, std::string overContent) = 0;
    /// The solution has been recognised: no more hints, skips or restarts.
    virtual void FixOverState() = 0;
    /// The level has played its reaction: the tick, and on to the next.
    virtual void GameOver() = 0;
    /// A cross at this screen point.
    virtual void GameErr(Vec2 target) = 0;

protected:
    ~OnGameLevelBridg() = default;
};

/// A level of a themed mode. It is made afresh for every try, and its tweens and routines end with it.
/// World positions and gestures are in screen pixels, everything local in level units.
class BaseLevel : public ModeComponent {
public:
    /// The screen must outlive the level.
    void SetGameLevelBridg(OnGameLevelBridg& bridg) { bridge_ = &bridg; }
    /// Before `OnStart`, for a template that serves several levels.
    virtual void InitGame(int /*resIndex*/) {}
    /// A level that shows its hint in the picture does so here, and answers true.
    virtual bool ShowAnswer() { return false; }
    /// Just before the level is destroyed.
    virtual void DestoryGame() { StopSound(); }

protected:
    virtual void OnStart() {}

    // What fingers do to the nodes given to `SetMoveEvent`. None of these is called after `Win`.

    virtual void OnTouchStart(Ref<Node> /*obj*/, const Gesture&) {}
    virtual void OnTouchMove(Ref<Node> /*obj*/, const Gesture&) {}
    /// The pinch's first distance is never 0.
    virtual void OnTouchScale(Ref<Node> /*obj*/, const Gesture&, float /*startTwoFingerDistance*/) {}
    /// After a mere tap, too.
    virtual void OnTouchEnd(Ref<Node> /*obj*/, const Gesture&) {}

    // Pieces

    /// Lets the node answer fingers, and notes where it stands.
    void SetMoveEvent(Ref<Node> obj);
    void SetMoveEventOnChildren(Ref<Node> parent);
    void AddGameObjectPos(Ref<Node> obj) { posDic_[obj.Id()] = obj->LocalPosition(); }
    /// The local position that was noted, else (0, 0).
    Vec2 GetGameObjectPos(Ref<Node> obj) const;
    /// Glides to a local position, unless a finger takes hold of the node first.
    void MoveGameObjectPos(Ref<Node> obj, Vec2 pos, std::function<void()> callback = {});
    void SendHome(Ref<Node> obj) { MoveGameObjectPos(obj, GetGameObjectPos(obj)); }
    /// A cross on it, and home.
    void Reject(Ref<Node> obj);
    /// Moves it as far as the finger has moved.
    void Drag(Ref<Node> obj, const Gesture& gesture) const;

    /// Screen pixels to a level unit.
    float GetBaseScale() const { return GetNode().Parent()->WorldScale().x; }
    /// A distance on the screen in level units.
    float GetEventPos(float pixels) const { return pixels / GetBaseScale(); }

    // Looks

    /// Hides one node below `owner` and shows another: `SwitchLook(head, "h1", "h2")`.
    static void SwitchLook(Ref<Node> owner, std::string_view from, std::string_view to);
    /// Plays the clip of this name wherever a `ClipPlayer` of the level has one. `GameErr` cues "wrong",
    /// after which the pose returns to rest, and `GameOver` cues "solved".
    void Cue(std::string_view clip, bool thenRest = false);

    // The screen

    /// The mode's three texts for the level of this resource number.
    void SetContent(int resIndex);
    void SetContent(std::string title, std::string tip, std::string overContent);
    /// `FixOverState`, and no more touches. Play the reaction, then call `GameOver`.
    void Win();
    bool IsOver() const { return isOver_; }
    void FixOverState() { Bridge().FixOverState(); }
    void GameOver();
    void GameErr(Vec2 target);

private:
    void Start() final { OnStart(); }
    OnGameLevelBridg& Bridge() const;
    void Pinch(Ref<Node> obj, const Gesture& gesture);

    OnGameLevelBridg* bridge_ = nullptr;
    std::map<ObjectId, Vec2> posDic_;
    std::map<ObjectId, Tween> glides_;
    /// At the first step of the present pinch.
    std::optional<float> twoFingerDistance_;
    bool isOver_ = false;
};

}  // namespace tricklet::Modes
