#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/SwipeWindow.h"

namespace tricklet {

/// Two things to do, in either order: pour `waterCell` by letting it go with its pouring point, its
/// `LRCtrlAnchor`, over `checkCell`, and open the window with a sideways swipe. The level is solved at the
/// release after which both hold. `maskCell` may be dropped on `checkCell` too, with no cross, but it comes
/// back all the same.
///
/// The pieces of `cellTrans` are named by their index.
class Level_267 : public Puzzle {
    static constexpr float kBack = 0.5f, kToPour = 0.3f, kPouring = 0.5f;
    /// Of `sprites`.
    enum Picture { kFull, kPoured };

    Ref<OperateCell> windowsCell, waterCell, maskCell, checkCell;
    Ref<Image> waterImg;
    std::vector<Sprite> sprites;
    Ref<Node> waterWInAn, waterMark;
    std::vector<Ref<Node>> cellTrans;
    SwipeWindow window;
    NamedHomes oriPos;
    /// 1 once poured, for good.
    int waterState = 0;

    void Bind(Fields& f) override {
        f("windowsCell", windowsCell)("Lwin", window.left)("Rwin", window.right)("windowMark",
                                                                                 window.openMark);
        f("waterCell", waterCell)("waterImg", waterImg)("sprites", sprites)("waterWInAn", waterWInAn);
        f("waterMark", waterMark)("maskCell", maskCell)("checkCell", checkCell)("cellTrans", cellTrans);
        f.State("windowsState", window.state)("waterState", waterState)("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        window.Close();
        waterState = 0;
        oriPos.PutBack(cellTrans, "cellTrans");
        waterImg->SetSprite(sprites.at(kFull));
        Deactivate(waterMark);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (mask || win || !target) return;
        if (target == windowsCell) window.Swipe(checkOnclick, onDragLimit);
        if (const std::optional<Vec2> home = oriPos.Of(target)) {
            if (target == waterCell && waterState == 0 &&
                UiHitted(waterCell->LRCtrlAnchor->Position(), 1) == checkCell) {
                Pour(*home);
            } else {
                const bool accepted = target == maskCell && PieceUnder(maskCell) == checkCell;
                Glide(target, *home, kBack);
                if (!accepted) Fail(target);
            }
        }
        if (waterState == 1 && window.Open()) Solve(content);
    }

    void Pour(Vec2 home) {
        waterState = 1;
        Activate(waterMark);
        Glide(waterCell, waterWInAn->Position(), kToPour, {this, [this, home] {
                                                               After(kPouring, [this, home] {
                                                                   waterImg->SetSprite(sprites.at(kPoured));
                                                                   Glide(waterCell, home, kBack);
                                                               });
                                                           }});
    }
};
TRICKLET_COMPONENT(Level_267);

}  // namespace tricklet
