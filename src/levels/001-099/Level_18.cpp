#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Tap the right button.
class Level_18 : public ChoicePuzzle {};
TRICKLET_COMPONENT(Level_18);

}  // namespace tricklet
