/*
 * The steps unlock one another: a two-finger swipe to the left moves the machine and sets
 * canPower, the switch then stops rotateTran and sets canWin, and a tap on the machine then shows
 * the parcels. Pressing a movable piece gives it its second look, and only Init changes it back.
 */
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Shove the wrapping machine, `tarCell`, aside with two fingers, switch it off and tap it open. The coat is
/// in one of the parcels. A parcel and the switch have two looks each, as their children.
class Level_xms_2_4 : public Level_xms_2_base {
    /// Seconds for half a turn.
    static constexpr float rotateSpeed = 0.5f;
    enum Place { Home, Nudged, Aside };

    Ref<OperateCell> tarCell, powerCell;
    std::vector<Ref<Node>> anchors;
    Ref<Node> rotateTran, openTran, stopTran, powerMaskTran;
    /// The switch can be reached.
    bool canPower = false;
    Tween tweener;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("tarCell", tarCell)("powerCell", powerCell)("anchors", anchors)("rotateTran", rotateTran);
        f("openTran", openTran)("stopTran", stopTran)("powerMaskTran", powerMaskTran);
    }
    void Init() override {
        Level_xms_2_base::Init();
        canPower = false;
        for (const Ref<Node>& parcel : cellTrans) ShowLook(parcel, 0);
        ShowLook(powerCell, 0);
        Deactivate(cellTrans);
        Deactivate({stopTran, openTran});
        Activate({powerMaskTran, rotateTran});
        // The spin loops forever, so a restart has to kill it before starting a new one. Each loop
        // adds another 180 degrees, which at 0.5 seconds each makes a full turn a second, and
        // linear easing keeps the speed even where loops meet.
        Animate(rotateTran).Kill();
        Animate(rotateTran).Spin(180, rotateSpeed).SetEase(Ease::Linear).LoopForever(Loop::Incremental);
        tweener.Kill();
        tarCell->SetPosition(anchors[Home]->Position());
    }
    void OnPress() override {
        if (target && target->CanMove) ShowLook(target, 1);
    }
    void OnLRErasure() override {
        // Once canPower is set the machine stays aside; until then a new swipe replaces the slide
        // still running.
        if (target != tarCell || swipe.currentLRVector != slideVector::left || canPower) return;
        tweener.Kill();
        if (Input::I().TouchCount() > 1) {
            tweener = Slide(Aside, 0.5f);
            canPower = true;
            powerMaskTran->SetActive(false);
        } else {
            tweener = Sequence().Append(Slide(Nudged, 0.3f)).Append(Slide(Home, 0.3f));
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!canPower) return;
        if (cell == tarCell && canWin) {
            Activate(openTran);
            Activate(cellTrans);
            Cue("opened");
        } else if (cell == powerCell) {
            canWin = true;
            Animate(rotateTran).Kill();
            rotateTran->SetActive(false);
            stopTran->SetActive(true);
            ShowLook(powerCell, 1);
        }
    }
    // A parcel that misses the frame gets no cross and no way home; it stays where it was dropped.
    void OnDrop() override { TryFrame(); }

    Tween Slide(Place to, float seconds) { return Animate(tarCell).Move(anchors[to]->Position(), seconds); }
    static void ShowLook(Ref<Node> node, int look) { ActivateOnly(node->Children(), look); }
};
TRICKLET_COMPONENT(Level_xms_2_4);

}  // namespace tricklet
