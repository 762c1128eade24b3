#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Pick one of six colours by its name. What colour a button happens to be says nothing.
class Level_44 : public ChoicePuzzle {};
TRICKLET_COMPONENT(Level_44);

}  // namespace tricklet
