#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"

namespace tricklet::Spotwise {

/// Told of every tick (true) and cross that a level shows; a find counts as a tick.
Signal<bool>& MarkShown();

/// The hidden thing that a level is about. A tap on it, while its button takes taps, wins the level.
///
/// Fields: "btn" (its own button when not given), "image" (the picture that flies to the box), "circle"
/// (the ring that draws itself round it when found).
class SWTargetControl : public Component {
public:
    std::function<void()> ClickedAction;

    void Bind(Fields& f) override;
    /// Whether a tap finds it. A level may set this before the target has first been active.
    void SetEnable(bool enable);
    bool IsEnabled() const { return !btn || btn->IsInteractable(); }
    Ref<Image> TargetImage() const { return image; }
    /// Lights the target up with a ring and a chime, then calls `complete`.
    void DoFindAnim(std::function<void()> complete);

protected:
    void Start() override;

private:
    Ref<Button> btn;
    Ref<Image> image, circle;
};

/// A thing that answers a tap with a tick or a cross.
///
/// Fields: "isRightItem"; "btn"; "showErrorAnywhere" (the mark goes where the finger was);
/// "showImageOffset" (50: how far above that the mark pops); "imageO", "imageX" (the tick and the cross).
class SWClickItem : public PointerHandler {
public:
    /// With `isRightItem`.
    std::function<void(bool)> ClickAction;
    /// No mark and no sound.
    bool IgnoreResultAnim = false;

    void Bind(Fields& f) override;
    bool TakesPresses() const override { return showErrorAnywhere; }
    void OnPointerClick(const PointerEvent& event) override;
    bool IsRightItem() const { return isRightItem; }
    /// The mark, at the item.
    void ShowResult();

protected:
    void Start() override;

private:
    void OnClicked();
    void ShowMark(Vec2 at);

    bool isRightItem = false, showErrorAnywhere = false;
    float showImageOffset = 50;
    Ref<Button> btn;
    Sprite imageO, imageX;
};

/// A thing that a finger can move; the level's drag handlers move it.
///
/// Fields: "resetIfEnd" (glide back when let go) with "resetDuration" (0.5 s); "bringToFrontAfterDrag";
/// "dragLimit" (move along the rail from "limitFrom" to "limitTo", in the parent's units).
class SWDragItem : public Component {
public:
    int PointerId = -1;
    Vec2 StartPos;
    float StartRotate = 0;
    bool resetIfEnd = false;
    float resetDuration = 0.5f;

    void Bind(Fields& f) override;
    bool WantsHits() const override { return true; }
    void StartDrag(int pointerId);
    /// By screen pixels.
    void MoveDelta(Vec2 delta);
    /// Glides back first when it should.
    void EndDrag(std::function<void()> completeAction);

protected:
    void Start() override;

private:
    Vec2 RailStep(Vec2 delta) const;

    bool bringToFrontAfterDrag = false, dragLimit = false;
    Vec2 limitFrom, limitTo;
};

/// An area that notices what comes into it.
class SWItemTrigger : public Component {
public:
    std::function<void(Ref<Node>)> ObjEnterAction, ObjExitAction;

    bool IsInsideObj(Ref<Node> obj) const;

protected:
    void Start() override;

private:
    std::vector<Ref<Node>> insideObjs_;
};

/// A thing with two states, which a tap flips.
///
/// Fields: "isOpen"; "open" and "close" (shown in each state); "btn".
class SWSwitchItem : public Component {
public:
    /// Before the switch flips, so `IsOpen` still tells the old state.
    std::function<void(SWSwitchItem&)> ClickAction;

    void Bind(Fields& f) override;
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool open);
    /// Whether a tap flips it.
    void SetTappable(bool tappable);

protected:
    void Start() override;

private:
    void OnClicked();
    void Apply();

    bool isOpen = false;
    Ref<Node> open, close;
    Ref<Button> btn;
};

/// Covers of which the player gets one try, as in a game of cups. The first tap on any of them stops
/// them all taking taps. A miss lifts every cover a moment later, the target among them but out of
/// reach, and points at the restart button, the only way on.
///
/// Fields: "covers" (the switches), "target", "showAllAfter" (1 s). Handlers for the covers' buttons:
/// "Guessed" on the right one, "Missed" on the others.
class SWOneGuess : public Component {
public:
    void Bind(Fields& f) override;

private:
    void Guessed();
    void Missed();

    std::vector<Ref<SWSwitchItem>> covers;
    Ref<SWTargetControl> target;
    float showAllAfter = 1;
};

}  // namespace tricklet::Spotwise
