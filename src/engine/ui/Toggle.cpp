/*
 * Flips a toggle on a tap and keeps its group to one choice. SetOn calls itself with false on the
 * others, and that call skips the group search, so it goes no deeper.
 */
#include "engine/ui/Toggle.h"

namespace tricklet {

TRICKLET_COMPONENT(Toggle);
TRICKLET_COMPONENT(ToggleGroup);

void ToggleGroup::Bind(Fields& f) { f("allowNone", allowNone_); }

void Toggle::Bind(Fields& f) { f.Optional("mark", mark_)("on", on_)("interactable", interactable_); }

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    ShowMark();
    if (const auto group = GetNode().GetInParents<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->GetNode().GetAllBelow<Toggle>()) {
            // Toggles that belong to another group nested below are left alone.
            if (other.Get() != this && other->GetNode().GetInParents<ToggleGroup>() == group)
                other->SetOn(false);
        }
    }
    // Raised last, so the others have already reported that they are off.
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto group = GetNode().GetInParents<ToggleGroup>();
    const bool mustStayOn = on_ && group && !group->AllowsNone();
    if (interactable_ && !mustStayOn) SetOn(!on_);
}

void Toggle::ShowMark() {
    if (mark_) mark_->SetActive(on_);
}

}  // namespace tricklet
