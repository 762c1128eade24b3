/*
 * Turns touches and an optional arrow key into the same press, release and click signals, each
 * carrying the button's piece. Pointer events go through the base button first, while the key is
 * polled in Update, which acts only when its held state changes.
 */
#include "level/pieces/OperateButton.h"

#include <optional>

#include "engine/input/Input.h"
#include "level/LevelBase.h"
#include "level/pieces/OperateCell.h"

namespace tricklet {

TRICKLET_COMPONENT(OperateButton);
TRICKLET_COMPONENT(CellController);

namespace {

std::optional<Key> ArrowNamed(std::string_view name) {
    if (name == "up") return Key::Up;
    if (name == "down") return Key::Down;
    if (name == "left") return Key::Left;
    if (name == "right") return Key::Right;
    return std::nullopt;
}

}  // namespace

void OperateButton::Bind(Fields& f) {
    Button::Bind(f);
    f("key", key_);
}

void OperateButton::Update() {
    const std::optional<Key> key = ArrowNamed(key_);
    if (!key) return;
    const Ref<LevelBase> level = GetNode().GetInParents<LevelBase>();
    // Pausing the level counts as letting go: release and click fire though the key is still down,
    // and a new press follows if it is still held on resuming.
    const bool held = Input::I().IsHeld(*key) && !(level && level->IsPaused()) && GetNode().IsActive();
    if (held == keyHeld_) return;
    keyHeld_ = held;
    if (held) {
        PressActionNone();
        PressAction(thisOperateCell);
    } else {
        ReleaseAction(thisOperateCell);
        ClickAction(thisOperateCell);
    }
}

void OperateButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    PressActionNone();
    PressAction(thisOperateCell);
}

void OperateButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ReleaseAction(thisOperateCell);
}

void OperateButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    ClickAction(thisOperateCell);
}

}  // namespace tricklet
