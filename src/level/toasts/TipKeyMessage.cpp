#include "level/toasts/TipKeyMessage.h"

#include "engine/Time.h"

namespace tricklet {
namespace {

constexpr Vec2 SIZE_Bubble{110, 110}, SIZE_OTHER{76, 76};

}  // namespace

TRICKLET_COMPONENT(TipKeyMessage);

void TipKeyMessage::Bind(Fields& f) {
    f("keyImg", keyImg_)("keyT", keyT_)("sprites", sprites_)("colorCurve", colorCurve)("posCurve", posCurve);
}

void TipKeyMessage::BeginFlight(int type, Vec2 from, Vec2 to, EndCall call, float seconds) {
    keyImg_->SetSprite(sprites_.at(type));
    keyImg_->SetSize(type == 0 ? SIZE_Bubble : SIZE_OTHER);
    StartRoutine(Fly(from, to, std::move(call), seconds));
}

Routine TipKeyMessage::Fly(Vec2 from, Vec2 to, EndCall call, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::kStep) {
        GetNode().SetOpacity(colorCurve.Evaluate(elapsed / seconds));
        SetPosition(Lerp(from, to, posCurve.Evaluate(elapsed / seconds)));
        co_yield NextStep{};
    }
    call(this);
}

}  // namespace tricklet
