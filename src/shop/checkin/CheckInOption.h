#pragma once

#include "app/ui/OptionBase.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"

namespace tricklet {

enum class CheckState { none, already, ready, cannot };

/// One day of the check-in cycle.
class CheckInOption : public OptionBase {
public:
    /// `day` counts from 0. Any `border` will do: the pictures go round.
    void SetDay(int day, int border);
    void UpdatePanel(CheckState state, bool isToday);
    int BorderCount() const { return static_cast<int>(borderSprites_.size()); }

    void Bind(Fields& f) override;

private:
    Color keyUnlockCol_, textLockCol_;
    Ref<Image> bgImg_;
    std::vector<Sprite> borderSprites_;
    Ref<Node> alObj_, getObj_, lockObj_, norObj_, giftObj_, subText_;
    Ref<Text> guideText_, numText_;
    Ref<Animator> bulbAni_;
};

}  // namespace tricklet
