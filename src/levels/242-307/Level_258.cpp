#include <algorithm>
#include <cmath>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The girl `girlCell` walks along the seesaw `balanceTran`, from `oriTran` to `winTran`, as far as the
/// finger has gone sideways, and the seesaw tips from 15 degrees down on her start to 15 down on her goal as
/// she goes. A drag moves her only once the finger is 50 pixels away sideways from where it went down. Let go
/// at 90 % of the way or more, she is there and the level is won; short of it she stays where she is. Pieces
/// of `cellTrans`, named by index, fly home with a cross.
class Level_258 : public Puzzle {
    static constexpr float LeftV = 15, RightV = -15, kWinningWay = 0.9f, kHomeSeconds = 0.5f;

    Ref<OperateCell> girlCell;
    Ref<Node> balanceTran, oriTran, winTran, tempRect;
    std::vector<Ref<Node>> cellTrans;

    /// The girl's way along the seesaw, 0 at the start; it may run past 1 at the end.
    float lerpValue = 0;
    float allDIs = 0;

    void Bind(Fields& f) override {
        f("girlCell", girlCell)("balanceTran", balanceTran)("oriTran", oriTran)("winTran", winTran);
        f("tempRect", tempRect)("cellTrans", cellTrans);
        f.State("lerpValue", lerpValue);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        lerpValue = 0;
        allDIs = Distance(oriTran->Position(), winTran->Position());
        ChangeTran();
    }

    void ChangeTran() {
        const float way = std::clamp(lerpValue, 0.0f, 1.0f);
        // The seesaw first, so that the points on it stand where it now puts them.
        balanceTran->SetRotation(LeftV + (RightV - LeftV) * way);
        const Vec2 from = oriTran->Position(), to = winTran->Position();
        girlCell->SetPosition(from + (to - from) * way);
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != girlCell) return;
        const Vec2 finger = Input::I().Pointer();
        if (Distance(finger, checkOnclick) < onClickLimit ||
            std::abs(finger.x - checkOnclick.x) < swipe.vectorLRLimit)
            return;
        tempRect->SetPosition(finger);
        const float x = std::clamp(tempRect->Position().x, oriTran->Position().x, winTran->Position().x);
        lerpValue = std::abs(x - oriTran->Position().x) / allDIs;
        ChangeTran();
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        if (IndexInName(target, cellTrans.size())) {
            Fail(target);
            SendHome(target, kHomeSeconds);
        } else if (target == girlCell && lerpValue >= kWinningWay) {
            Solve(content);
        }
    }
};
TRICKLET_COMPONENT(Level_258);

}  // namespace tricklet
