#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 0, which the counter shows from the start.
class Level_32 : public NumberPuzzle {
public:
    Level_32() : NumberPuzzle(0) {}
};
TRICKLET_COMPONENT(Level_32);

}  // namespace tricklet
