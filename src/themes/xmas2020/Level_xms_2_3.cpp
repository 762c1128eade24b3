/*
 * Rubbing wears through the wet sprites one stage at a time, and only when the last is gone does
 * canWin let the mittens into the frame. Letting go loses the strokes of an unfinished stage but
 * keeps the stages done. The fan and the towel play a short animation on the mittens, locked
 * through CanMove meanwhile, and are then rejected by GiveUp.
 */
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Rub the wet mittens briskly until they are dry. The fan and the towel do not help.
class Level_xms_2_3 : public Level_xms_2_base {
    /// Strokes to a stage of drying.
    static constexpr int erasureLimit = 4;

    Ref<OperateCell> fanCell, towelCell;
    /// The drips, which fall while they are shown, and the splash of a stage rubbed off.
    Ref<Node> rainImg, rainGroup;
    Ref<Image> wetImg;
    /// The wet look at each stage.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> towelAnchors;
    int strokes = 0, stage = 0;
    bool rubbed = false;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("fanCell", fanCell)("towelCell", towelCell)("towelAnchors", towelAnchors);
        f("rainImg", rainImg)("rainGroup", rainGroup)("wetImg", wetImg)("sprites", sprites);
    }
    void Init() override {
        Level_xms_2_base::Init();
        strokes = stage = 0;
        Activate({resultCell, wetImg, rainImg});
        wetImg->SetSprite(sprites[0]);
        rainGroup->SetOpacity(0);
        Wind()->SetActive(false);
    }
    void OnErasureWithSpLimit() override {
        if (target != resultCell || canWin) return;
        rubbed = true;
        rainImg->SetActive(false);
        if (++strokes < erasureLimit) return;
        strokes = 0;
        Animate(rainGroup).Kill();
        rainGroup->SetOpacity(1);
        Animate(rainGroup).FadeAll(0, 0.5f).SetEase(Ease::OutSine);
        // The stage that runs past the last sprite is the dry one: with 3 sprites, stages 1 and 2
        // change the picture, and the third, after 12 strokes if none were lost, falls through to
        // the win.
        if (++stage < std::ssize(sprites)) return wetImg->SetSprite(sprites[stage]);
        canWin = true;
        wetImg->SetActive(false);
        Cue("dry");
    }
    void OnDrop() override {
        // The exchange comes first so that the flag is cleared on a release while still wet, too.
        // The release that ends the drying rub sends the mittens home without a cross.
        const bool justDried = std::exchange(rubbed, false) && canWin;
        strokes = 0;
        rainImg->SetActive(!canWin);
        // A fan or towel that cannot move is still blowing or wiping, and its own callback will
        // send it back.
        if ((canWin && TryFrame()) || !target->CanMove) return;

        const bool onMittens = PieceUnder(resultCell) == resultCell;
        if (justDried) {
            SendHome(resultCell, kSlowReturn);
        } else if (target == fanCell && onMittens) {
            Blow();
        } else if (target == towelCell && onMittens) {
            Wipe();
        } else {
            ReturnHome(kSlowReturn);
        }
    }

    Ref<Node> Wind() const { return fanCell->GetNode().Child(0); }
    void Blow() {
        fanCell->CanMove = false;
        Wind()->SetActive(true);
        After(0.5f, [this] {
            Wind()->SetActive(false);
            GiveUp(fanCell);
        });
    }
    void Wipe() {
        std::vector<Vec2> path;
        path.reserve(towelAnchors.size());
        for (const Ref<Node>& anchor : towelAnchors) path.push_back(anchor->Position());
        towelCell->CanMove = false;
        Animate(towelCell).Path(path, 0.8f).OnComplete([this] { GiveUp(towelCell); });
    }
    void GiveUp(Ref<OperateCell> tool) {
        tool->CanMove = true;
        Reject(tool, kSlowReturn);
    }
};
TRICKLET_COMPONENT(Level_xms_2_3);

}  // namespace tricklet
