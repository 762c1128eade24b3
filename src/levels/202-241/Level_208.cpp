#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop `resultCell` so that its point `checkAn` lies on `checkCell`: it settles on `winPosAn` and the face
/// changes. Dropped anywhere else, it flies home with a cross.
///
/// `cellTrans` is named by index; `face` is the face before and after.
class Level_208 : public Puzzle {
    static constexpr float kSettleSeconds = 0.5f, kHomeSeconds = 0.3f;

    Ref<OperateCell> resultCell, checkCell;
    Ref<Node> winPosAn, checkAn;
    std::vector<Ref<Node>> face, cellTrans;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("checkCell", checkCell)("winPosAn", winPosAn)("checkAn", checkAn);
        f("face", face)("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        ActivateOnly(face, 0);
    }
    void OnRelease() override {
        if (!target) return;
        if (target == resultCell && UiHitted(checkAn->Position(), 1) == checkCell) {
            Decide();
            ActivateOnly(face, 1);
            Glide(resultCell, winPosAn->Position(), kSettleSeconds, {this, [this] { Solve({}, 1); }});
        } else if (const auto n = IndexInName(target, cellTrans.size())) {
            SendHome(cellTrans[*n], kHomeSeconds);
            Fail(target);
        }
    }
};
TRICKLET_COMPONENT(Level_208);

}  // namespace tricklet
