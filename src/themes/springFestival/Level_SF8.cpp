/*
 * Works in two stages that are kept apart by which cells are active. A correct drop in OnRelease
 * swaps targetCell and checkCell1 for checkCell2, the one cell on which OnErasure accepts a
 * stroke, so stroking can't win before the banner is in place.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Put the rolled banner in its place, then stroke it to the right.
class Level_SF8 : public SpringFestivalLevel {
    Ref<OperateCell> targetCell, checkCell1, checkCell2;
    Ref<Node> cnMask;
    std::vector<Ref<Node>> winObjs, faceObjs;
    std::vector<Ref<Image>> lanImgs;
    /// A pair for each of `lanImgs`.
    std::vector<Sprite> lanSps;

    void Bind(Fields& f) override {
        f("targetCell", targetCell)("checkCell1", checkCell1)("checkCell2", checkCell2)("cnMask", cnMask);
        f("winObjs", winObjs)("faceObjs", faceObjs)("lanImgs", lanImgs)("lanSps", lanSps);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(targetCell);
        Activate({targetCell, checkCell1});
        Deactivate(checkCell2);
        Deactivate(winObjs);
        ActivateOnly(faceObjs, 0);
        cnMask->SetActive(CNFlag());
        // Image 1 takes entry 2, or entry 3 in Chinese, so lanSps needs twice as many entries as
        // lanImgs.
        for (int i = 0; i < std::ssize(lanImgs); ++i) lanImgs[i]->SetSprite(ForLanguage(lanSps, i));
    }
    void OnRelease() override {
        if (target != targetCell) return;
        if (PieceUnder(targetCell) != checkCell1) return Reject(targetCell, kReturnSeconds);
        Deactivate({targetCell, checkCell1});
        Activate({checkCell2, winObjs[0]});
    }
    void OnErasure() override {
        // A stroke in another direction is simply ignored here, and the player can try again.
        if (target != checkCell2 || swipe.currentVector != slideVector::right) return;
        ActivateOnly(faceObjs, 1);
        ActivateOnly(winObjs, 1);
        Solve({}, 0.5f);
    }
};
TRICKLET_COMPONENT(Level_SF8);

}  // namespace tricklet
