#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 0, which the counter shows from the start.
class Level_22 : public NumberPuzzle {
public:
    Level_22() : NumberPuzzle(0) {}
};
TRICKLET_COMPONENT(Level_22);

}  // namespace tricklet
