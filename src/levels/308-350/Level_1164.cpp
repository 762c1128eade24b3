#include "level/LevelBase.h"

namespace tricklet {

/// A level with nothing to solve: it shows its template and never wins. It stands in no list.
class Level_1164 : public LevelBase {};
TRICKLET_COMPONENT(Level_1164);

}  // namespace tricklet
