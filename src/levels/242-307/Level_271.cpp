#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/SwipeWindow.h"

namespace tricklet {

/// Drop `girlCell` on `poolCheckCell` and she settles at `winAN`, after which `winCell` turns up; a release
/// on it solves the level. The window opens and closes by a sideways swipe, whatever else happens.
///
/// The pieces of `cellTrans` are named by their index.
class Level_271 : public Puzzle {
    static constexpr float kBack = 0.5f, kSettle = 0.5f;

    Ref<OperateCell> windowsCell, girlCell, poolCheckCell, winCell;
    Ref<Node> winAN;
    std::vector<Ref<Node>> cellTrans;
    SwipeWindow window;
    NamedHomes oriPos;

    void Bind(Fields& f) override {
        f("windowsCell", windowsCell)("Lwin", window.left)("Rwin", window.right)("girlCell", girlCell);
        f("poolCheckCell", poolCheckCell)("winAN", winAN)("winCell", winCell)("cellTrans", cellTrans);
        f.State("windowsState", window.state)("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        window.Close();
        oriPos.PutBack(cellTrans, "cellTrans");
        girlCell->GetNode().SetHittable(true);
        Deactivate(winCell);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (mask || win || !target) return;
        if (target == windowsCell) window.Swipe(checkOnclick, onDragLimit);
        if (const std::optional<Vec2> home = oriPos.Of(target)) {
            if (target == girlCell && PieceUnder(girlCell) == poolCheckCell) {
                girlCell->GetNode().SetHittable(false);
                Glide(girlCell, winAN->Position(), kSettle);
                Activate(winCell);
                Cue("bathed");
            } else {
                Glide(target, *home, kBack);
                Fail(target);
            }
        } else if (target == winCell) {
            Solve(content);
        }
    }
};
TRICKLET_COMPONENT(Level_271);

}  // namespace tricklet
