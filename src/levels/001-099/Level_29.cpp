#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 20.
class Level_29 : public NumberPuzzle {
public:
    Level_29() : NumberPuzzle(20) {}
};
TRICKLET_COMPONENT(Level_29);

}  // namespace tricklet
