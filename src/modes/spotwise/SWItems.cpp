/*
 * These components are the parts levels are built from: targets and items to tap, things to drag,
 * zones that notice what enters them, and switches that a one-guess puzzle uses as covers. They
 * report through callbacks that are optional unless passed as an argument, and leave it to the
 * level to decide what a tap or a drop means. Right and wrong marks are also announced on one
 * shared signal, `MarkShown`. Where a component needs a button or collider that the template
 * lacks, its `Start` usually adds one.
 */
#include "modes/spotwise/SWItems.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

TRICKLET_COMPONENT(SWTargetControl);
TRICKLET_COMPONENT(SWClickItem);
TRICKLET_COMPONENT(SWDragItem);
TRICKLET_COMPONENT(SWItemTrigger);
TRICKLET_COMPONENT(SWSwitchItem);
TRICKLET_COMPONENT(SWOneGuess);

// Carries true when a target is found or a tick is shown, and false for a cross.
Signal<bool>& MarkShown() {
    struct Marks {
        Signal<bool> shown;
    };
    return Shared<Marks>().shown;
}

namespace {

/// A button on the node, made when the template gave none.
Ref<Button> ButtonOn(Node& node) {
    if (const Ref<Button> button = node.Get<Button>()) return button;
    return node.Add<Button>();
}

}  // namespace

// The target

void SWTargetControl::Bind(Fields& f) { f.Optional("btn", btn)("image", image).Optional("circle", circle); }

void SWTargetControl::Start() {
    if (!btn) btn = ButtonOn(GetNode());
    btn->onClick.Connect(this, [this] {
        if (ClickedAction) ClickedAction();
    });
}

void SWTargetControl::SetEnable(bool enable) {
    // A level may call this before `Start` has run, so the button is made here too; `Start` then
    // keeps it and adds its handler.
    if (!btn) btn = ButtonOn(GetNode());
    btn->SetInteractable(enable);
}

// Marks the target as found, then calls `complete` after 0.8 seconds: 0.2 of waiting, 0.3 for the
// circle to fill and 0.3 to look at it. Without a circle a pause of 0.3 takes its place, so the
// timing is the same.
void SWTargetControl::DoFindAnim(std::function<void()> complete) {
    // A target can be hidden by a fully transparent image; one that is already visible keeps its
    // colour.
    if (image->GetColor().a == 0) image->SetColor(Color{1, 1, 1, 1});
    // A second tap during the animation would otherwise reach `ClickedAction` again.
    if (btn) btn->SetInteractable(false);
    if (const Ref<SWLevelBase> level = GetNode().Parent()->GetInParents<SWLevelBase>()) {
        // Under the main content, the target no longer vanishes when its old parent is hidden or
        // destroyed. Keeping the world pose leaves it where the player saw it.
        GetNode().SetParent(level->MainContent(), Keep::WorldPose);
    }
    MarkShown()(true);
    Tween sequence = Sequence().AppendCallback([] { SWAudioManager::PlayTrue(); }).AppendInterval(0.2f);
    if (circle) {
        const Vec2 picture = image->GetNode().Size();
        // The circle is half as large again as the picture's longer side, but at least 200: a
        // picture of 300 by 100 gets 450, and one of 100 by 80 gets 200.
        const float side = std::max(std::max(picture.x, picture.y) * 1.5f, 200.f);
        circle->GetNode().SetSize({side, side});
        circle->SetFillAmount(0);
        circle->SetActive(true);
        sequence.Append(Animate(&circle->GetNode()).Fill(1, 0.3f));
    } else {
        sequence.AppendInterval(0.3f);
    }
    sequence.AppendInterval(0.3f).AppendCallback([this, complete = std::move(complete)] {
        if (circle) circle->SetActive(false);
        complete();
    });
}

// Ticks and crosses

void SWClickItem::Bind(Fields& f) {
    f("isRightItem", isRightItem)("showErrorAnywhere", showErrorAnywhere)("showImageOffset", showImageOffset);
    f.Optional("btn", btn)("imageO", imageO)("imageX", imageX);
}

void SWClickItem::Start() {
    if (!imageO) imageO = Sprite::Load("UI/tick.svg");
    if (!imageX) imageX = Sprite::Load("UI/cross.svg");
    if (!btn) btn = ButtonOn(GetNode());
    btn->onClick.Connect(this, &SWClickItem::OnClicked);
    // The item itself takes the taps then, wherever they fall on it.
    if (showErrorAnywhere) btn->SetEnabled(false);
}

void SWClickItem::OnClicked() {
    // The mark comes before the action, so it has already moved to the level if the action removes
    // this item.
    ShowMark(btn->GetNode().Position());
    if (ClickAction) ClickAction(isRightItem);
}

void SWClickItem::OnPointerClick(const PointerEvent& event) {
    // Without the flag the button reports the tap through `OnClicked`, and going on here would
    // show a second mark.
    if (!showErrorAnywhere) return;
    ShowMark(event.position);
    if (ClickAction) ClickAction(isRightItem);
}

void SWClickItem::ShowResult() { ShowMark(btn->GetNode().Position()); }

void SWClickItem::ShowMark(Vec2 at) {
    // This also leaves out the sound and the `MarkShown` signal, but the callers still run
    // `ClickAction`.
    if (IgnoreResultAnim) return;
    const Ref<Node> mark = GetNode().CreateChild("Img");
    const Ref<Image> image = mark->Add<Image>();
    image->SetSprite(isRightItem ? imageO : imageX);
    image->SetNativeSize();
    // The offset is in the item's own units: 50 on an item at half scale lifts the mark by 25.
    mark->SetPosition({at.x, at.y + showImageOffset * GetNode().WorldScale().y});
    mark->SetScale(0);
    // The mark belongs to the level, so it stays even if this item goes first.
    Object* owner = this;
    if (const Ref<SWLevelBase> level = GetNode().GetInParents<SWLevelBase>()) {
        mark->SetParent(&level->GetNode(), Keep::WorldPose);
        owner = &*level;
    }
    owner->Sequence().Append(owner->Animate(mark).Scale(1, 0.5f)).AppendInterval(0.3f).AppendCallback([mark] {
        mark->Destroy();
    });
    isRightItem ? SWAudioManager::PlayTrue() : SWAudioManager::PlayFalse();
    MarkShown()(isRightItem);
}

// Dragged things

void SWDragItem::Bind(Fields& f) {
    f("resetIfEnd", resetIfEnd)("resetDuration", resetDuration)("bringToFrontAfterDrag",
                                                                bringToFrontAfterDrag);
    f("dragLimit", dragLimit)("limitFrom", limitFrom)("limitTo", limitTo);
}

void SWDragItem::Start() {
    if (!GetNode().Get<BoxCollider>()) GetNode().Add<BoxCollider>()->SetTrigger(true);
}

// Remembers the pose that `EndDrag` goes back to, so it has to run before the first `MoveDelta`.
void SWDragItem::StartDrag(int pointerId) {
    PointerId = pointerId;
    StartPos = AnchoredPosition();
    StartRotate = GetNode().WorldRotation();
}

void SWDragItem::MoveDelta(Vec2 delta) {
    if (bringToFrontAfterDrag) BringToFront();
    if (dragLimit) {
        // A railed item moves in anchored units, the same as `limitFrom` and `limitTo`; a free one
        // moves by the world delta as it comes.
        SetAnchoredPosition(RailStep(delta));
    } else {
        SetPosition(Position() + delta);
    }
}

// Gives the next place on the line from `limitFrom` to `limitTo`. The axis with the larger
// movement leads and the other follows the slope. On a rail from (0, 0) to (100, 50), an item at
// (20, 10) moved by (10, 2) at scale 1 is led by x: x becomes 30, and y becomes 10 + 10 * 50 / 100
// = 15.
Vec2 SWDragItem::RailStep(Vec2 pixels) const {
    // The rail is in the parent's units, and so is the step along it.
    const Vec2 scale = GetNode().Parent()->WorldScale();
    const Vec2 delta{pixels.x / scale.x, pixels.y / scale.y};
    const float minX = std::min(limitFrom.x, limitTo.x), maxX = std::max(limitFrom.x, limitTo.x);
    const float minY = std::min(limitFrom.y, limitTo.y), maxY = std::max(limitFrom.y, limitTo.y);
    const float dX = limitTo.x - limitFrom.x, dY = limitTo.y - limitFrom.y;
    const Vec2 p = AnchoredPosition(), n = p + delta;
    const auto followY = [&]() -> Vec2 {
        // A level rail has no slope to divide by, so x follows the finger within the limits.
        // `followX` does the same for an upright rail.
        return {dY == 0 ? std::clamp(n.x, minX, maxX) : p.x + delta.y * dX / dY, n.y};
    };
    const auto followX = [&]() -> Vec2 {
        return {n.x, dX == 0 ? std::clamp(n.y, minY, maxY) : p.y + delta.x * dY / dX};
    };
    // If the leading axis would leave the rail's range, the other one leads; if both would, the
    // item stays where it is.
    const bool inX = minX <= n.x && n.x <= maxX, inY = minY <= n.y && n.y <= maxY;
    if (std::abs(delta.x) <= std::abs(delta.y)) {
        if (inY) return followY();
        return inX ? followX() : p;
    }
    if (inX) return followX();
    return inY ? followY() : p;
}

void SWDragItem::EndDrag(std::function<void()> completeAction) {
    // Without a reset the action runs at once, inside this call; with one it waits until the item
    // is back.
    if (!resetIfEnd) return completeAction();
    // An earlier return may still be running and would pull the node against the new one.
    Animate(&GetNode()).Kill();
    // `StartRotate` is a world angle, so the parent's rotation is taken off: 90 under a parent at
    // 30 becomes 60.
    Sequence()
        .Append(Animate(&GetNode()).MoveAnchored(StartPos, resetDuration))
        .Join(Animate(&GetNode()).Rotate(StartRotate - GetNode().Parent()->WorldRotation(), resetDuration))
        .AppendCallback(std::move(completeAction));
}

// Zones

void SWItemTrigger::Start() {
    // Triggers of the canvas meet without a body to move them.
    Ref<Collider> collider = GetNode().Get<Collider>();
    if (!collider) {
        const Ref<BoxCollider> box = GetNode().Add<BoxCollider>();
        box->SetTrigger(true);
        collider = box;
    }
    collider->onTriggerEnter.Connect(this, [this](Ref<Node> obj) {
        // Each object is listed once, so a repeated enter is not reported again, and an exit is
        // reported only for an object that is on the list.
        if (std::ranges::count(insideObjs_, obj)) return;
        insideObjs_.push_back(obj);
        if (ObjEnterAction) ObjEnterAction(obj);
    });
    collider->onTriggerExit.Connect(this, [this](Ref<Node> obj) {
        if (!std::erase(insideObjs_, obj)) return;
        if (ObjExitAction) ObjExitAction(obj);
    });
}

bool SWItemTrigger::IsInsideObj(Ref<Node> obj) const { return std::ranges::count(insideObjs_, obj) > 0; }

// Switches

void SWSwitchItem::Bind(Fields& f) {
    f("isOpen", isOpen).Optional("open", open).Optional("close", close).Optional("btn", btn);
}

void SWSwitchItem::Start() {
    // No button is added here: a switch without one does not answer taps and changes through
    // `SetIsOpen` alone.
    if (!btn) btn = GetNode().Get<Button>();
    if (btn) btn->onClick.Connect(this, &SWSwitchItem::OnClicked);
    Apply();
}

void SWSwitchItem::OnClicked() {
    // The action runs before the flip and sees the old state. The flip then starts from whatever
    // the action leaves, so a state set inside the action is turned round again.
    if (ClickAction) ClickAction(*this);
    SetIsOpen(!isOpen);
}

void SWSwitchItem::SetIsOpen(bool value) {
    isOpen = value;
    Apply();
}

void SWSwitchItem::SetTappable(bool tappable) {
    if (btn) btn->SetInteractable(tappable);
}

// Shows the half that fits `isOpen` and hides the other; either may be absent.
void SWSwitchItem::Apply() {
    if (open) open->SetActive(isOpen);
    if (close) close->SetActive(!isOpen);
}

// One guess among covers

void SWOneGuess::Bind(Fields& f) {
    f("covers", covers)("target", target)("showAllAfter", showAllAfter);
    f.Handler("Guessed", [this] { Guessed(); }).Handler("Missed", [this] { Missed(); });
}

// Locks the covers, so that no other can be tapped after the guess.
void SWOneGuess::Guessed() {
    for (const Ref<SWSwitchItem>& cover : covers) cover->SetTappable(false);
}

void SWOneGuess::Missed() {
    Guessed();
    // The target comes to light with the rest, to show where it was, but the chance has gone.
    target->SetEnable(false);
    Sequence().AppendInterval(showAllAfter).AppendCallback([this] {
        for (const Ref<SWSwitchItem>& cover : covers) {
            // Set directly rather than through `OnClicked`, so uncovering the rest does not run
            // their `ClickAction`.
            if (!cover->IsOpen()) cover->SetIsOpen(true);
        }
        if (const Ref<SWLevelBase> level = GetNode().GetInParents<SWLevelBase>()) level->PointAtRestart();
    });
}

}  // namespace tricklet::Spotwise
