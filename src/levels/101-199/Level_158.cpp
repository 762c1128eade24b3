#include "levels/kit/SearchPuzzle.h"

namespace tricklet {

/// Tap every hidden target; the last one wins at once.
class Level_158 : public SearchPuzzle {
    void OnClick(Ref<OperateCell> cell) override {
        if (cell && Search(cell)) Solve();
    }
};
TRICKLET_COMPONENT(Level_158);

}  // namespace tricklet
