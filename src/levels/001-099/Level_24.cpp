#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Tap the right button.
class Level_24 : public ChoicePuzzle {};
TRICKLET_COMPONENT(Level_24);

}  // namespace tricklet
