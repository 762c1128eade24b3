/*
 * Gives a node the behaviour of a piece: a button that names it, collider events passed on with
 * the other node's name, and turning by a handle. OnFocus lends it the handle; Update then turns
 * the piece while the handle is held and keeps the handle in place, until Unfocus gives it up.
 */
#include "level/pieces/OperateCell.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace tricklet {
namespace {

/// Pictures have empty corners, so pieces meet only once they plainly overlap.
constexpr float kColliderInset = 100, kSmallestCollider = 10;
constexpr float kHideSeconds = 0.5f;

}  // namespace

TRICKLET_COMPONENT(OperateCell);

void OperateCell::Bind(Fields& f) {
    f("CanMove", CanMove)("CanRotate", CanRotate)("DoubleRotate", DoubleRotate)("childrens", childrens);
    f.Optional("LRCtrlAnchor", LRCtrlAnchor);
}

void OperateCell::Awake() {
    thisBtn = Get<OperateButton>();
    if (!thisBtn) thisBtn = GetNode().Add<OperateButton>();
    thisBtn->thisOperateCell = this;

    const Ref<Collider> collider = Get<Collider>();
    if (!collider) return;
    collider->onTriggerEnter.Connect(this, [this](Ref<Node> other) {
        const std::string name = other->Name();
        ColliderEnterAction(name);
        OperateColliderEnterAction(this, name);
    });
    collider->onTriggerExit.Connect(this, [this](Ref<Node> other) {
        const std::string name = other->Name();
        ColliderExitAction(name);
        OperateColliderExitAction(this, name);
    });
}

void OperateCell::Start() {
    if (const auto box = Get<BoxCollider>()) {
        // A picture of 300 by 150 gets a box of 200 by 50. One only 80 high would come to -20, so
        // it gets the minimum of 10.
        box->SetBoxSize({std::max(Size().x - kColliderInset, kSmallestCollider),
                         std::max(Size().y - kColliderInset, kSmallestCollider)});
    }
}

void OperateCell::Update() {
    if (!CanRotate || !LRCtrlBtn) return;
    if (!Input::I().IsPointerHeld()) {
        rotating_ = false;
        grip_.reset();
    } else if (rotating_) {
        const float bearing = (Input::I().Pointer() - Position()).Angle();
        // The offset is taken once per hold, so the piece does not jump to the finger: at 30
        // degrees with a bearing of 50 the grip is -20, and a bearing of 80 then turns the piece
        // to 60.
        if (!grip_) grip_ = Rotation() - bearing;
        SetRotation(WrapDegrees(bearing + *grip_));
    }
    CarryHandle();
}

void OperateCell::PlaySharkScale() {
    // A wobble that began in the middle of another would end at the wrong size.
    if (!wobble_.IsActive()) wobble_ = Animate(this).ShakeScale(1, 0.2f);
}

void OperateCell::PlayHideAnim(bool spin) {
    Animate(this).Scale(0, kHideSeconds).OnComplete([this] { ScaleHideCompeled(); });
    // Spins through what is left of a full turn: 270 for a piece at 90, and a whole 360 for one at
    // 0.
    if (spin) Animate(this).Spin(360 - CellRotation(), kHideSeconds);
}

void OperateCell::OnFocus(Ref<OperateButton> handle) {
    if (!CanRotate) return;
    rotating_ = false;
    LRCtrlBtn = handle;
    // Assigning replaces the callback of whichever piece had the handle before, so only the latest
    // one turns.
    handle->PressActionNone = {this, [this] { rotating_ = true; }};
    CarryHandle();
    handle->SetActive(true);
}

void OperateCell::Unfocus() {
    if (!CanRotate || !LRCtrlBtn) return;
    // Emptying LRCtrlBtn stops Update from carrying the handle and makes a second Unfocus do
    // nothing.
    std::exchange(LRCtrlBtn, {})->SetActive(false);
    rotating_ = false;
    grip_.reset();
}

void OperateCell::CarryHandle() {
    const Node& node = GetNode();
    LRCtrlBtn->SetPosition(LRCtrlAnchor ? LRCtrlAnchor->Position()
                                        : node.ToWorld().Point(node.LocalRect().max));
    LRCtrlBtn->SetRotation(Rotation());
}

}  // namespace tricklet
