#pragma once

#include "cardgame/CardTable.h"
#include "engine/Component.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tween.h"

namespace tricklet {

class Sprite;

/// The widget of one card: its face, darker while something covers it, and a tap.
class HBCardOption : public Component {
public:
    using ClickAction = Callback<BlockType*, Ref<HBCardOption>>;

    bool IsFocus = false;
    /// The side heap of a heap card, 0 for a board card.
    int ExcessHeap = 0;
    BlockType* Block = nullptr;

    void Bind(Fields& f) override;
    void InitDisplay(BlockType* card, ClickAction callback, int heap, const Sprite& face);
    void ResetBlockType(BlockType* card, const Sprite& face);
    void Focus(bool value);

private:
    void Awake() override;

    Ref<Image> bgImg;
    Color unFocus = Color::Hex(0x8E8496), focus = Color::Hex(0xFFFFFF);
    ClickAction clickAction;
};

/// The flash where three cards vanish. It plays once and reports its end once.
class HBCardEffect : public Component {
public:
    static constexpr const char* ANI_NAME = "animation";

    void Bind(Fields& f) override { f("skeleton", skeleton); }
    void PlayEffect(Callback<> callback);

private:
    void OnDisable() override;

    Ref<Node> skeleton;
    Callback<> completedCall;
    Tween running_;
};

}  // namespace tricklet
