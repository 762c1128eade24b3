#include <algorithm>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A jolt of the phone opens a window of `timeCold` seconds in which `bugCell` can be hung on `hookCell` as
/// bait. When the window has closed, the bait is gone, and the next jolt lands `fishTran`. Cues "nibbled"
/// when the bait goes, "woke" at a jolt and "dozed" when the window closes.
class Level_150 : public Puzzle {
    enum Picture { kResting, kJolted };

    Ref<OperateCell> hookCell, bugCell;
    /// Where the bait goes on the hook.
    Ref<Node> hookAn;
    Ref<Node> fishTran;
    Ref<Image> catImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    /// In g, of the reading with gravity taken out.
    float speedLimit = 4;
    float timeCold = 3;
    /// Every piece that a finger can touch, each named by its index here.
    std::vector<Ref<Node>> cellTran;

    float curMax = 0, timmer = 0;
    /// The bait is on the hook; the window is open; a jolt is being answered.
    bool canWin = false, hold = false, pause = false;

    void Bind(Fields& f) override {
        f("hookCell", hookCell)("hookAn", hookAn)("bugCell", bugCell)("fishTran", fishTran);
        f("catImg", catImg)("sprites", sprites)("speedLimit", speedLimit)("timeCold", timeCold);
        f("cellTran", cellTran);
        f.State("hold", hold);
        f.State("canWin", canWin);
    }
    void Start() override { RequireIndexNames(cellTran, "cellTran"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTran);
        curMax = 0;
        canWin = hold = pause = false;
        Deactivate(fishTran);
        Activate(bugCell);
        catImg->SetSprite(sprites.at(kResting));
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (hold) {
            timmer += Time::kStep;
            if (timmer >= timeCold) {
                hold = pause = false;
                catImg->SetSprite(sprites.at(kResting));
                Cue("dozed");
                if (canWin) {
                    Deactivate(bugCell);
                    Cue("nibbled");
                }
            }
        }
        // Only a push towards the positive side of an axis counts.
        const Vec3 push = Input::I().UserAcceleration();
        curMax = std::max({0.f, push.x, push.y, push.z});
        if (win || pause || curMax <= speedLimit) return;
        pause = true;
        catImg->SetSprite(sprites.at(kJolted));
        Cue("woke");
        if (canWin) {
            Deactivate(bugCell);
            Activate(fishTran);
            Solve({}, 2);
        } else {
            hold = true;
            timmer = 0;
        }
    }
    void OnRelease() override {
        if (!target) return;
        if (hold && target == bugCell && PieceUnder(bugCell) == hookCell) {
            canWin = true;
            Glide(bugCell, hookAn->Position(), 0.3f);
        } else {
            SendHome(target, 0.3f);
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_150);

}  // namespace tricklet
