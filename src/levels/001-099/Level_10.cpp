#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 8, unless the template says otherwise. A wrong one clears the pad.
class Level_10 : public NumberPuzzle {
public:
    Level_10() : NumberPuzzle(8) {}

private:
    void OnWrong() override { FailAndRestart(); }
};
TRICKLET_COMPONENT(Level_10);

}  // namespace tricklet
