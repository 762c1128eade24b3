#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shaking the tree, by a tap on `treeCell` or with the phone, is a cross once `intitSharkNum` shakes are
/// used up. The answer is to pull the deer's head `deerCell` up: its neck `deerImg` stretches with the drag,
/// between 512 and 880 units high, and a head let go on a neck of at least 790 wins. The body `bodyCell`
/// dragged away is a cross, and goes home.
class Level_223 : public Puzzle {
    /// Seconds of one shake of the tree.
    static constexpr float interval = 0.4f;
    static constexpr Vec2 kNeck{256, 512};
    static constexpr float kLongestNeck = 880, kLongEnough = 790;

    Ref<OperateCell> treeCell, deerCell, bodyCell;
    Ref<Node> treeTran, deerTopAn, deerImg, tempDragTran;
    int intitSharkNum = 2;

    bool shakeEnd = false;
    int sharkNums = 0;
    Tween tweener;
    /// The tree at rest.
    float targetRotation = 0;
    /// From the drag handle to the finger, once the drag has begun.
    std::optional<Vec2> off;
    float tempY = 0;

    void Bind(Fields& f) override {
        f("treeCell", treeCell)("deerCell", deerCell)("bodyCell", bodyCell)("treeTran", treeTran);
        f("deerTopAn", deerTopAn)("deerImg", deerImg)("tempDragTran", tempDragTran)("intitSharkNum",
                                                                                    intitSharkNum);
        f.State("sharkNums", sharkNums)("neck", tempY);
    }
    void Init() override {
        Puzzle::Init();
        openShark = true;
        sharkNums = intitSharkNum;
        deerImg->SetSize(kNeck);
        off.reset();
        PutHome(bodyCell);
    }

    void SharkTree() {
        tweener = Animate(treeTran)
                      .ShakeRotation(14, interval, {.vibrato = 10, .randomness = 90, .fadeOut = true})
                      .OnComplete([this] { shakeEnd = true; });
        shakeEnd = false;
        Cue("shaken");
    }
    void SharkDevice() override {
        --sharkNums;
        if (win) return;
        SharkTree();
        if (sharkNums > 0) return;
        Puzzle::SharkDevice();
        sharkNums = intitSharkNum;
        Fail();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != treeCell) return;
        SharkTree();
        if (--sharkNums > 0) return;
        sharkNums = intitSharkNum;
        Fail();
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!shakeEnd) return;
        // Back to rest, a tenth of the way each sixtieth of a second.
        const float rest = treeTran->Rotation() + (targetRotation - treeTran->Rotation()) * Time::kStep * 10;
        if (std::abs(rest - targetRotation) < 1) {
            treeTran->SetRotation(targetRotation);
            shakeEnd = false;
        } else {
            treeTran->SetRotation(rest);
        }
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != deerCell) return;
        const Vec2 pointer = Input::I().Pointer();
        if (!off) {
            tempDragTran->SetPosition(deerTopAn->Position());
            off = pointer - tempDragTran->Position();
        }
        tempDragTran->SetPosition(pointer - *off);
        tempY = tempDragTran->AnchoredPosition().y - deerImg->AnchoredPosition().y;
        if (tempY > kNeck.y && tempY <= kLongestNeck) deerImg->SetHeight(tempY);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target) return;
        if (target == deerCell && deerImg->Size().y >= kLongEnough) Solve(deerCell);
        if (target == bodyCell) {
            Fail();
            SendHome(bodyCell, 0.5f);
        }
        off.reset();
    }
};
TRICKLET_COMPONENT(Level_223);

}  // namespace tricklet
