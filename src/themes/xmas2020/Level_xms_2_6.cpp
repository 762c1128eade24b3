/*
 * The gingerbread man goes from Small to Big by pinching and on to Fallen by a bump into the tree
 * while Big; nothing but Init goes back. A bump while Small only shakes the tree and shows another
 * picture until he is home again. The belt, resultCell, appears after the winning bump and returns
 * to resultTarAn whenever it misses the frame.
 */
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Pinch the gingerbread man big and bump him into the tree, which drops the belt.
class Level_xms_2_6 : public Level_xms_2_base {
    static constexpr float minScale = 1, maxScale = 2, showScale = 1.5f;
    enum class State { Small, Big, Fallen };
    enum Look { Little, Bumped, Strong };

    Ref<OperateCell> manCell, treeCell;
    Ref<Node> scaleRoot, resultOri, resultTarAn;
    Ref<Image> manImg;
    std::vector<Sprite> sprites;
    State winState = State::Small;
    /// The fingers now down have done something useful, and earn no cross.
    bool isScale = false;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("manCell", manCell)("treeCell", treeCell)("scaleRoot", scaleRoot)("manImg", manImg)("sprites",
                                                                                              sprites);
        f("resultOri", resultOri)("resultTarAn", resultTarAn);
    }
    void Init() override {
        Level_xms_2_base::Init();
        winState = State::Small;
        resultCell->SetActive(false);
        scaleRoot->SetScale(minScale);
        ShowSize();
    }
    // Not on release: the fingers of a pinch seldom lift together.
    void OnPress() override { isScale = false; }
    void OnScale(float value) override {
        if (winState != State::Small || target != manCell) return;
        isScale = true;
        // Reaching 1.5 settles it: the state turns Big and the test above ignores later pinches,
        // so he cannot be pinched small again.
        if (Pinch(scaleRoot, value, minScale, maxScale) >= showScale) winState = State::Big;
        ShowSize();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == treeCell) TreeRotate(treeCell, 10);
    }
    void OnDrop() override {
        // Bump comes first because a winning one sets isScale, which spares him the cross below. A
        // bump while Small does not.
        if (target == manCell && PieceUnder(manCell) == treeCell) Bump();
        if (target == resultCell && !TryFrame()) {
            Fail(resultCell);
            Glide(resultCell, resultTarAn->Position(), kQuickReturn);
        }
        if (!HasHome()) return;
        if (!isScale) Fail(target);
        SendHome(target, kQuickReturn, {this, &Level_xms_2_6::ShowSize});
    }

    void ShowSize() { manImg->SetSprite(sprites[winState == State::Small ? Little : Strong]); }
    void Bump() {
        if (winState == State::Small) {
            TreeRotate(treeCell, 10);
            manImg->SetSprite(sprites[Bumped]);
        } else if (winState == State::Big) {
            isScale = true;
            // Leaving Big at once means that a second bump during the delay cannot drop the belt
            // again. The delay matches the 1 second for which TreeRotate swings the tree.
            winState = State::Fallen;
            TreeRotate(treeCell, 15);
            After(1, [this] { DropBelt(); });
        }
    }
    void DropBelt() {
        Cue("fallen");
        resultCell->SetActive(true);
        resultCell->SetPosition(resultOri->Position());
        Animate(resultCell).Move(resultTarAn->Position(), 0.3f);
    }
};
TRICKLET_COMPONENT(Level_xms_2_6);

}  // namespace tricklet
