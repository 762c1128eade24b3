/*
 * Moves from pinching to dragging, with timed scenes between. OnScale grows bollCell until Burst
 * locks it and reveals resultCell and checkCell; OnRelease then takes the drop and starts Explode,
 * which ends in Solve. Beside this, LoopChildren keeps the boy and girl moving on boyTween until
 * Explode stops it.
 */
#include "engine/motion/ClipPlayer.h"
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Spread two fingers on the ball until it bursts, then drop what it held on its target.
class Level_SF9 : public SpringFestivalLevel {
    static constexpr float scaleMin = 1, scaleMax = 1.5f;

    Ref<OperateCell> bollCell, resultCell, checkCell;
    Ref<Node> boomTran, fireObj, boyObj;
    std::vector<Ref<Node>> bollObjs, shitObjs, girlAns, girlFaces;
    Ref<ClipPlayer> boySkeleton;
    Ref<Image> girlImg;
    std::vector<Sprite> girlSps;
    // Set when the burst begins, so that further pinching can't start it again in the second
    // before the ball is hidden.
    bool bollFlag = false;
    Tween boyTween;

    void Bind(Fields& f) override {
        f("bollCell", bollCell)("bollObjs", bollObjs)("resultCell", resultCell)("checkCell", checkCell);
        f("boomTran", boomTran)("fireObj", fireObj)("shitObjs", shitObjs)("boySkeleton", boySkeleton)(
            "boyObj", boyObj);
        f("girlImg", girlImg)("girlSps", girlSps)("girlAns", girlAns)("girlFaces", girlFaces);
    }
    void Init() override {
        Puzzle::Init();
        bollFlag = false;
        PutHome(resultCell);
        bollCell->GetNode().SetScale(scaleMin);
        Activate({bollCell, boomTran});
        Deactivate({checkCell, resultCell, fireObj, boyObj});
        ActivateOnly(bollObjs, 0);
        ActivateOnly(girlFaces, 0);
        ActivateOnly(shitObjs, 1);
        LoopChildren();
    }
    void OnScale(float value) override {
        if (target != bollCell || bollFlag) return;
        // Worked out from the scale before Pinch changes it: at 1.45, a pinch of 0.1 makes 1.55
        // and bursts, while 0.03 makes 1.48 and only stretches.
        const bool bursts = bollCell->GetNode().Scale().x + value > scaleMax;
        Pinch(bollCell, value, scaleMin, scaleMax);
        if (bursts) Burst();
    }
    void OnRelease() override {
        if (target != resultCell) return;
        PieceUnder(resultCell) == checkCell ? Explode() : SendHome(resultCell, kReturnSeconds);
    }

    void LoopChildren() {
        const auto pose = [this](int index) {
            girlImg->SetSprite(girlSps[index]);
            girlImg->GetNode().SetPosition(girlAns[index]->Position());
        };
        boyTween.Kill();
        boyTween = Sequence();
        boyTween.AppendCallback([this] { boySkeleton->Play("animation"); });
        // One round lasts 2.3 seconds: the girl takes pose 1 at 1.0, returns to pose 0 at 1.6 and
        // rests 0.7 before the clip plays again.
        boyTween.AppendInterval(1).AppendCallback([pose] { pose(1); });
        boyTween.AppendInterval(0.6f).AppendCallback([pose] { pose(0); });
        boyTween.AppendInterval(0.7f).LoopForever();
    }
    void Burst() {
        bollFlag = true;
        Animate(bollCell).Scale(2, 0.4f);
        // The swelling takes 0.4 seconds, so the picture changes just after it ends, and the
        // contents appear at 1 second.
        After(0.5f, [this] { ActivateOnly(bollObjs, 1); });
        After(1, [this] {
            Deactivate(bollCell);
            Activate({resultCell, checkCell});
            ActivateOnly(girlFaces, 1);
        });
    }
    void Explode() {
        Decide();
        Deactivate({resultCell, checkCell});
        Activate(fireObj);
        Animate(boomTran).ShakePosition({15, 15}, 0.8f, {.vibrato = 40, .randomness = 360, .fadeOut = false});
        After(0.8f, [this] {
            Deactivate({boomTran, shitObjs[1]});
            Activate({shitObjs[0], shitObjs[2]});
        });
        After(1.2f, [this] {
            ActivateOnly(shitObjs, 3);
            // The loop has to stop before the girl gets picture 2, or its next pose would put
            // picture 0 or 1 back.
            boyTween.Kill();
            ActivateOnly({boySkeleton, boyObj}, 1);
            girlImg->SetSprite(girlSps[2]);
            girlImg->GetNode().SetPosition(girlAns[0]->Position());
            Solve({}, 0.5f);
        });
    }
};
TRICKLET_COMPONENT(Level_SF9);

}  // namespace tricklet
