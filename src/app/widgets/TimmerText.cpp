/*
 * Ends a running shake and restores the scale before starting another, so quick changes cannot
 * build on a distorted size.
 */
#include "app/widgets/TimmerText.h"

#include "engine/motion/Tween.h"

namespace tricklet {

TRICKLET_COMPONENT(TimmerText);

void TimmerText::SetValue(const std::string& value) {
    if (value == lastValue_) return;
    lastValue_ = value;
    text->SetText(value);
    Animate(this).Kill();
    SetScale(1);
    Animate(this).ShakeScale(1, scaleSp);
}

}  // namespace tricklet
