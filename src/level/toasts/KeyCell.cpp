#include "level/toasts/KeyCell.h"

#include "engine/Time.h"

namespace tricklet {

TRICKLET_COMPONENT(KeyCell);

void KeyCell::BeginAnimation(Vec2 startPos, Ref<Node> target, EndCall call, float seconds) {
    StartRoutine(Fly(startPos, target->Position(), std::move(call), seconds));
}

Routine KeyCell::Fly(Vec2 from, Vec2 to, EndCall call, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::kStep) {
        SetPosition(Lerp(from, to, posCurve_.Evaluate(elapsed / seconds)));
        co_yield NextStep{};
    }
    SetPosition(to);
    call(this);
}

}  // namespace tricklet
