#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 5.
class Level_26 : public NumberPuzzle {
public:
    Level_26() : NumberPuzzle(5) {}
};
TRICKLET_COMPONENT(Level_26);

}  // namespace tricklet
