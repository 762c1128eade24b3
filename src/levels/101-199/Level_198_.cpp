#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Hide `resultCell` behind `checkCell`: it is drawn behind everything, and kept between the x of `Lan` and
/// `Ran` and the y of `Ban` and `Tan`. Let go where `checkCell` covers it, it slips to `winAn` and then
/// comes out in front at `outAn`. Another piece of `cellTrans` let go glides home with a cross.
///
/// The pieces of `cellTrans` are named by their index.
class Level_198_ : public Puzzle {
    Ref<OperateCell> resultCell, checkCell;
    Ref<Node> Lan, Ran, Tan, Ban, winAn, outAn;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("checkCell", checkCell)("Lan", Lan)("Ran", Ran)("Tan", Tan)("Ban", Ban);
        f("winAn", winAn)("outAn", outAn)("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        resultCell->GetNode().SendToBack();
    }

    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (win) return;
        const Vec2 at = resultCell->Position();
        resultCell->SetPosition(
            {std::clamp(at.x, Lan->Position().x, std::max(Lan->Position().x, Ran->Position().x)),
             std::clamp(at.y, Ban->Position().y, std::max(Ban->Position().y, Tan->Position().y))});
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        if (target == resultCell) {
            if (UiHitted(resultCell->Position(), 0) != checkCell) return;
            Decide();
            Glide(resultCell, winAn->Position(), 0.5f, {this, [this] {
                                                            resultCell->GetNode().BringToFront();
                                                            Solve({}, 1);
                                                            Glide(resultCell, outAn->Position(), 0.5f);
                                                        }});
        } else if (IndexInName(target->GetNode(), cellTrans.size())) {
            Reject(target, 0.3f);
        }
    }
};
TRICKLET_COMPONENT(Level_198_);

}  // namespace tricklet
