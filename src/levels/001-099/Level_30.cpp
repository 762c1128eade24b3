#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 9.
class Level_30 : public NumberPuzzle {
public:
    Level_30() : NumberPuzzle(9) {}
};
TRICKLET_COMPONENT(Level_30);

}  // namespace tricklet
