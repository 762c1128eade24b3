#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"

namespace tricklet {

/// A label of the game's table with its "{0}" filled in.
std::string GameTextWith(std::string_view key, std::string_view value);
inline std::string GameTextWith(std::string_view key, int value) {
    return GameTextWith(key, std::to_string(value));
}

/// "+ 3"
std::string RewardText(int tips);

/// Colours the face of a "UI/Button", and its edge a shade darker.
void Paint(Ref<Button> button, Color color);
/// Green while there is something to take, otherwise grey.
void PaintOffer(Ref<Button> button, bool open);

}  // namespace tricklet
