#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Count to 16. A wrong answer that was typed is cleared away; one on the counter stays.
class Level_23 : public NumberPuzzle {
public:
    Level_23() : NumberPuzzle(16) {}

private:
    void OnWrong() override { FailClearingText(); }
};
TRICKLET_COMPONENT(Level_23);

}  // namespace tricklet
