/*
 * Runs a scene with two independent goals: fireCell dropped on checkFireCell, and a tap on each
 * hand. OnRelease sets boomFlag, OnClick counts hands in resultIndex, and both end in CheckWin, so
 * whichever goal is met last solves the level.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Light the firecrackers and tap both of the girl's hands, in any order.
class Level_SF10 : public SpringFestivalLevel {
    Ref<OperateCell> fireCell, checkFireCell, leftCell, rightCell;
    /// The left arm down and up, then the right.
    std::vector<Ref<Node>> armObjs;
    std::vector<Ref<Node>> boomObjs, girlFaces, cnObjs;
    bool boomFlag = false;
    int resultIndex = 0;

    void Bind(Fields& f) override {
        f("fireCell", fireCell)("checkFireCell", checkFireCell)("leftCell", leftCell)("rightCell", rightCell);
        f("armObjs", armObjs)("boomObjs", boomObjs)("girlFaces", girlFaces)("cnObjs", cnObjs);
    }
    void Init() override {
        Puzzle::Init();
        boomFlag = false;
        resultIndex = 0;
        PutHome(fireCell);
        ActivateOnly(girlFaces, 0);
        ActivateOnly(boomObjs, 0);
        Activate(cnObjs, CNFlag());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != leftCell && cell != rightCell) return;
        // armObjs holds two pictures per arm, so the left starts at 0 and the right at 2: a tap on
        // the right hand hides picture 2 and shows picture 3.
        const int arm = cell == leftCell ? 0 : 2;
        // The tapped hand goes too, so one hand can't be counted twice and a resultIndex of 2
        // means both.
        Deactivate({cell, armObjs[arm]});
        Activate(armObjs[arm + 1]);
        ++resultIndex;
        CheckWin();
    }
    void OnRelease() override {
        if (target != fireCell) return;
        if (PieceUnder(fireCell) != checkFireCell) return SendHome(fireCell, kReturnSeconds);
        Deactivate({fireCell, checkFireCell});
        ActivateOnly(boomObjs, 1);
        Cue("bang");
        boomFlag = true;
        CheckWin();
    }
    void CheckWin() {
        if (!boomFlag || resultIndex < 2) return;
        ActivateOnly(girlFaces, 1);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_SF10);

}  // namespace tricklet
