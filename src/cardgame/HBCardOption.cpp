/*
 * Connects a card widget to a table card: a tap hands both to the callback given to `InitDisplay`,
 * and `ResetBlockType` swaps card and face while keeping that callback. The effect plays one flash
 * at a time.
 */
#include "cardgame/HBCardOption.h"

#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"

namespace tricklet {

TRICKLET_COMPONENT(HBCardOption);
TRICKLET_COMPONENT(HBCardEffect);

void HBCardOption::Bind(Fields& f) { f("bgImg", bgImg)("unFocus", unFocus)("focus", focus); }

void HBCardOption::Awake() {
    GetNode().Get<Button>()->onClick.Connect(this, [this] {
        if (clickAction) clickAction(Block, this);
    });
}

void HBCardOption::InitDisplay(BlockType* card, ClickAction callback, int heap, const Sprite& face) {
    ExcessHeap = heap;
    clickAction = std::move(callback);
    ResetBlockType(card, face);
}

void HBCardOption::ResetBlockType(BlockType* card, const Sprite& face) {
    Block = card;
    bgImg->SetSprite(face);
}

void HBCardOption::Focus(bool value) {
    IsFocus = value;
    bgImg->SetColor(value ? focus : unFocus);
}

void HBCardEffect::PlayEffect(Callback<> callback) {
    completedCall = std::move(callback);
    running_.Kill();
    // A flash cut short leaves its scale and opacity midway, so both are set back before each
    // play.
    skeleton->SetScale(0.6f);
    skeleton->SetOpacity(1);
    running_ = Sequence()
                   .Append(Animate(skeleton).Scale(1.5f, 0.35f).SetEase(Ease::OutCubic))
                   .Join(Animate(skeleton).FadeAll(0, 0.35f).SetEase(Ease::InQuad))
                   .AppendCallback([this] { std::exchange(completedCall, {})(); });
}

// A flash cut short by disabling drops its callback instead of calling it.
void HBCardEffect::OnDisable() {
    running_.Kill();
    completedCall = {};
}

}  // namespace tricklet
