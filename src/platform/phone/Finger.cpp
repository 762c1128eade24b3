#include "platform/phone/Finger.h"

#include "engine/input/Input.h"

namespace tricklet {
namespace {

/// Counts down, leaving the numbers from zero up to a real touch screen.
struct FingerIds {
    int last = 0;
};

}  // namespace

Finger::Finger(Vec2 position) : id_(--Shared<FingerIds>().last), position_(position) {
    Input::I().FingerDown(id_, position);
}

Finger::~Finger() { Input::I().FingerUp(id_); }

void Finger::MoveTo(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    Input::I().FingerMove(id_, position);
}

}  // namespace tricklet
