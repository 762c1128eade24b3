#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Move `glassCell`, the glasses that the dog `dogTran` has on, onto `grilFaceCell`; then `resultCell` comes
/// out, cueing "seeing", and a tap on it wins. Another piece of `cellTrans` let go goes home with a cross.
///
/// The pieces of `cellTrans` are named by their index.
class Level_170 : public Puzzle {
    enum Picture { kOnDog, kOnGirl, kTargetBefore, kTargetAfter };

    Ref<OperateCell> glassCell, grilFaceCell, resultCell;
    Ref<Image> glassImg, targetImg;
    Ref<Node> dogTran, grilGlassAn, dirtCon;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    std::optional<Vec2> oriSize;

    void Bind(Fields& f) override {
        f("glassCell", glassCell)("glassImg", glassImg)("dogTran", dogTran)("grilFaceCell", grilFaceCell);
        f("grilGlassAn", grilGlassAn)("resultCell", resultCell)("targetImg", targetImg)("sprites", sprites);
        f("dirtCon", dirtCon)("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        Deactivate(resultCell);
        if (!oriSize) oriSize = glassImg->GetNode().Size();
        // Back on the dog before the places are restored, which are the places on the screen.
        glassCell->GetNode().SetParent(dogTran);
        PutHome(cellTrans);
        glassCell->CanMove = true;
        Activate(dirtCon);
        glassImg->SetSprite(sprites.at(kOnDog));
        glassImg->GetNode().SetSize(*oriSize);
        targetImg->SetSprite(sprites.at(kTargetBefore));
    }

    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        if (target == glassCell && PieceUnder(glassCell) == grilFaceCell) {
            glassCell->CanMove = false;
            glassImg->SetSprite(sprites.at(kOnGirl));
            glassImg->SetNativeSize();
            glassCell->GetNode().SetParent(grilFaceCell);
            Glide(glassCell, grilGlassAn->Position(), 0.3f, {this, [this] {
                                                                 Activate(resultCell);
                                                                 Cue("seeing");
                                                             }});
        } else if (target != resultCell && IndexInName(target->GetNode(), cellTrans.size())) {
            Reject(target, 0.3f);
        }
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (!target || target != resultCell) return;
        targetImg->SetSprite(sprites.at(kTargetAfter));
        Solve(resultCell);
    }
};
TRICKLET_COMPONENT(Level_170);

}  // namespace tricklet
