#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Tap the right one of four buttons.
class Level_6 : public ChoicePuzzle {};
TRICKLET_COMPONENT(Level_6);

}  // namespace tricklet
