/*
 * Resolves both drags in OnRelease, where winFlag records that the money is in the packet. The
 * flag makes the order of the two steps binding, and faceObjs moves from 0 through 1 to 2 as they
 * succeed.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Put the money into the red packet, then give the packet away.
class Level_SF4 : public SpringFestivalLevel {
    Ref<OperateCell> moneyCell, packetCell, checkCell;
    Ref<Node> winObj;
    std::vector<Ref<Node>> faceObjs;
    Ref<Image> packetImg, moneyImg, winImg;
    /// Two pairs: the filled packet, and the money.
    std::vector<Sprite> packetSps;
    bool winFlag = false;

    void Bind(Fields& f) override {
        f("moneyCell", moneyCell)("packetCell", packetCell)("checkCell", checkCell)("winObj", winObj);
        f("faceObjs", faceObjs)("packetImg", packetImg)("moneyImg", moneyImg)("winImg", winImg)("packetSps",
                                                                                                packetSps);
    }
    void Init() override {
        Puzzle::Init();
        winFlag = false;
        PutHome({moneyCell, packetCell});
        ActivateOnly(faceObjs, 0);
        Deactivate(winObj);
        // Pair 0 is entries 0 and 1, pair 1 is entries 2 and 3, so a Chinese player's money below
        // is entry 3.
        winImg->SetSprite(ForLanguage(packetSps, 0));
        moneyImg->SetSprite(ForLanguage(packetSps, 1));
    }
    void OnRelease() override {
        if (target != moneyCell && target != packetCell) return;
        const Ref<OperateCell> under = PieceUnder(target);
        // An empty packet dropped on checkCell fails this test for want of winFlag and, not being
        // the money, ends in Reject.
        if (winFlag && target == packetCell && under == checkCell) {
            ActivateOnly(faceObjs, 2);
            Deactivate(packetCell);
            Activate(winObj);
            Solve({}, 0.5f);
        } else if (target == moneyCell && under == packetCell) {
            winFlag = true;
            Deactivate(moneyCell);
            packetImg->SetSprite(ForLanguage(packetSps, 0));
            ActivateOnly(faceObjs, 1);
        } else {
            Reject(target, kReturnSeconds);
        }
    }
};
TRICKLET_COMPONENT(Level_SF4);

}  // namespace tricklet
