/*
 * Walks an ant forward step by step, and tells its owner when it runs into something or has left
 * the play area. Show looks up the borders that Update then tests against.
 */
#include "level/cells/AntCell.h"

#include "engine/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/physics/Collider.h"

namespace tricklet {

TRICKLET_COMPONENT(AntCell);

void AntCell::Bind(Fields& f) { f("speed", speed)("headTran", headTran)("skeleton", skeleton); }

void AntCell::Awake() {
    if (const Ref<Collider> collider = Get<Collider>()) {
        collider->onTriggerEnter.Connect(this,
                                         [this](Ref<Node> other) { TriigerEnter(this, other->Name()); });
    }
}

void AntCell::Show() {
    skeleton->PlayLoop(ANI_PA);
    // If no panel answers, the borders from an earlier Show stay in use.
    if (const auto borders = AskPlayPanel<PlayBorders>(PlayQuery::Borders)) borders_ = borders;
}

void AntCell::Hide() { skeleton->Clear(); }

void AntCell::Update() {
    // The step is laid along x and then turned with the ant, so its speed is the same in whatever
    // direction it walks.
    SetAnchoredPosition(AnchoredPosition() + Vec2{speed * Time::kStep, 0}.Rotated(Rotation()));
    if (!HasLeft()) return;
    Hide();
    // The ant is still outside on the next step, so this is called again unless the receiver moves
    // or deactivates it.
    PushCall(this);
}

bool AntCell::HasLeft() const {
    // Pixels in which to walk out of sight. There are none above, where it would walk over the question.
    constexpr float kMargin = 200;
    // Without borders the ant does not count as gone, and just walks on.
    if (!borders_) return false;
    const Rect range{{borders_->left->Position().x - kMargin, borders_->bottom->Position().y - kMargin},
                     {borders_->right->Position().x + kMargin, borders_->underQuestion->Position().y}};
    return !range.Contains(Position());
}

}  // namespace tricklet
