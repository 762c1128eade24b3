#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The wolf holds on to `clothCell` until one finger keeps `mealCell` at its mouth; a second finger then
/// pulls the cloth off. A numbered piece let go of goes home with a cross.
class Level_154 : public Puzzle {
    Ref<OperateCell> mealCell, wolfMouseCell, wolfCell, clothCell;
    /// Moves with the cloth, which is off once the wolf is no longer beneath this point.
    Ref<Node> clothCheckAn;
    /// Where the cloth lands.
    Ref<Node> showAn;
    /// Peeks out while the meal is at the mouth.
    Ref<Node> faceImg;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTran;

    bool mealAtMouth = false;
    /// From the cloth to the second finger.
    Vec2 toffSet;

    void Bind(Fields& f) override {
        f("mealCell", mealCell)("wolfMouseCell", wolfMouseCell)("wolfCell", wolfCell)("clothCell", clothCell);
        f("clothCheckAn", clothCheckAn)("showAn", showAn)("faceImg", faceImg)("cellTran", cellTran);
        f.State("state", mealAtMouth);
    }
    void Start() override {
        RequireIndexNames(cellTran, "cellTran");
        InitLimitCells({mealCell});
    }
    void Init() override {
        Puzzle::Init();
        mealAtMouth = false;
        PutHome(cellTran);
        faceImg->SetActive(false);
        target = target2 = {};
    }

    static std::optional<Vec2> SecondFinger() {
        const auto touches = Input::I().Touches();
        return touches.size() > 1 ? std::optional(touches[1].position) : std::nullopt;
    }

    void OnPress() override {
        if (target2 == clothCell) {
            if (const auto finger = SecondFinger()) toffSet = *finger - clothCell->Position();
        }
    }
    void OnDrag() override {
        if (mealAtMouth && target2 == clothCell) {
            if (const auto finger = SecondFinger()) clothCell->SetPosition(*finger - toffSet);
            if (!win && UiHitted(clothCheckAn->Position(), 1) != wolfCell) {
                Decide();
                Glide(clothCell, showAn->Position(), 0.5f);
                Solve(wolfCell, 1);
            }
        }
        mealAtMouth = target == mealCell && PieceUnder(mealCell) == wolfMouseCell;
        faceImg->SetActive(mealAtMouth);
    }
    void OnRelease() override {
        if (target) {
            mealAtMouth = false;
            faceImg->SetActive(false);
            if (IndexInName(target, cellTran.size())) {
                Fail();
                SendHome(target, 0.3f);
            }
        }
        target = target2 = {};
    }
};
TRICKLET_COMPONENT(Level_154);

}  // namespace tricklet
