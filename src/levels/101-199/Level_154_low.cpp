#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// For one finger: give the wolf `mealCell` at its mouth, and the cloth can then be dragged off it.
class Level_154_low : public Puzzle {
    Ref<OperateCell> mealCell, wolfMouseCell, wolfCell, clothCell;
    /// Moves with the cloth, which is off once the wolf is no longer beneath this point.
    Ref<Node> clothChecnAn;
    /// Where the cloth lands, and where the meal stays once given.
    Ref<Node> showAn, mealAn;
    /// Peeks out while the meal is at the mouth.
    Ref<Node> faceImg;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTran;

    bool fed = false;

    void Bind(Fields& f) override {
        f("mealCell", mealCell)("wolfMouseCell", wolfMouseCell)("wolfCell", wolfCell)("clothCell", clothCell);
        f("clothChecnAn", clothChecnAn)("showAn", showAn)("mealAn", mealAn)("faceImg", faceImg);
        f("cellTran", cellTran);
        f.State("state", fed);
    }
    void Start() override {
        RequireIndexNames(cellTran, "cellTran");
        InitLimitCells(cellTran);
    }
    void Init() override {
        Puzzle::Init();
        fed = false;
        PutHome(cellTran);
        faceImg->SetActive(false);
        clothCell->CanMove = false;
        mealCell->GetNode().SetHittable(true);
    }
    bool AtMouth() { return target == mealCell && PieceUnder(mealCell) == wolfMouseCell; }

    void OnDrag() override {
        if (!fed) faceImg->SetActive(AtMouth());
    }
    void OnRelease() override {
        if (!target) return;
        if (fed && target == clothCell) {
            if (UiHitted(clothChecnAn->Position(), 1) != wolfCell) {
                Decide();
                Glide(clothCell, showAn->Position(), 0.5f);
                Solve(wolfCell, 1);
            }
        } else if (!fed && AtMouth()) {
            fed = true;
            faceImg->SetActive(true);
            clothCell->CanMove = true;
            mealCell->GetNode().SetHittable(false);
            Glide(mealCell, mealAn->Position(), 0.3f);
        } else if (IndexInName(target, cellTran.size())) {
            Fail();
            SendHome(target, 0.3f);
        }
    }
};
TRICKLET_COMPONENT(Level_154_low);

}  // namespace tricklet
