#pragma once

#include "engine/input/Input.h"

namespace tricklet {

/// Which way up the phone is held.
enum class HeldWay { Neither, Upright, UpsideDown };

/// Upside down from `threshold` g of pull towards the top of the screen, upright from as much towards its
/// foot, and neither in between: lying flat, or on its side.
inline HeldWay PhoneHeld(float threshold = 0.8f) {
    const float y = Input::I().Gravity().y;
    return y >= threshold ? HeldWay::UpsideDown : y <= -threshold ? HeldWay::Upright : HeldWay::Neither;
}

}  // namespace tricklet
