#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Ken stands on his hands and will not fall. Pull the shoe off his foot (`shoeCell`: drag from it, and the
/// loose shoe `shoeTran` comes away with the finger), then tickle the bare foot with the feather
/// `plumeCell`: `limitNum` strokes to and fro in one touch, with its tip (`LRCtrlAnchor`) on the foot, and he
/// tips over laughing.
///
/// `cellTrans` are the homes of the loose shoe (0), where it is laid once off, and the feather (1). The
/// feather's tip lies outside its own box, so that what lies under the tip is the foot.
class Level_229 : public Puzzle {
    enum Picture { kShod, kBare };
    enum Face { kStern, kLaughing };
    static constexpr float kGlideSeconds = 0.5f, kFallSeconds = 0.5f, kFallDegrees = 90, kWinDelay = 2;

    Ref<OperateCell> shoeCell, plumeCell;
    Ref<Image> footImg;
    Ref<Node> shoeTran, manTran;
    std::vector<Ref<Node>> faces, cellTrans;
    std::vector<Sprite> sprites;
    int limitNum = 4;

    /// The shoe is off; it has been pulled; tickles left in this touch.
    bool canWin = true, getShoe = false;
    int index = 0;

    void Bind(Fields& f) override {
        f("shoeCell", shoeCell)("plumeCell", plumeCell)("footImg", footImg)("shoeTran", shoeTran);
        f("manTran", manTran)("faces", faces)("sprites", sprites)("cellTrans", cellTrans)("limitNum",
                                                                                          limitNum);
        f.State("canWin", canWin)("index", index);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        index = limitNum;
        footImg->SetSprite(sprites.at(kShod));
        canWin = getShoe = false;
        ActivateOnly(faces, kStern);
        Animate(manTran).Kill();
        manTran->SetRotation(0);
        shoeTran->SetActive(false);
        plumeCell->GetNode().BringToFront();
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != shoeCell || canWin) return;
        getShoe = true;
        footImg->SetSprite(sprites.at(kBare));
        shoeTran->SetActive(true);
        shoeTran->SetPosition(Input::I().Pointer());
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        index = limitNum;
        if (!canWin && getShoe && target == shoeCell) {
            canWin = true;
            plumeCell->GetNode().SetSiblingIndex(2);
            SendHome(shoeTran, kGlideSeconds);
        }
        if (IndexInName(target, cellTrans.size())) Reject(target, kGlideSeconds);
    }
    void OnErasure() override {
        Puzzle::OnErasure();
        if (target != plumeCell || !canWin || UiHitted(plumeCell->LRCtrlAnchor->Position(), 0) != shoeCell)
            return;
        if (--index > 0) return;
        Decide();
        ActivateOnly(faces, kLaughing);
        Animate(manTran).Rotate(kFallDegrees, kFallSeconds);
        Solve(content, kWinDelay);
    }
};
TRICKLET_COMPONENT(Level_229);

}  // namespace tricklet
