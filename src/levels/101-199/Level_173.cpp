#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Build a rope ladder on `leaderCell`: the sticks of `cellTrans`, named "0" to "3", take the places of
/// `tickAns` in the order they come; the ropes, "4" and "5", become the rope of `ropeTrans` of their number.
/// With all of them in place the man climbs down. Anything else, or a part let go elsewhere, goes home
/// with a cross.
///
/// The parts of `cellTrans` are named by their index.
class Level_173 : public Puzzle {
    static constexpr std::size_t kLastStick = 3, kFirstRope = 4, kRopes = 2;
    enum Picture { kStuck, kDown };

    Ref<OperateCell> leaderCell;
    std::vector<Ref<Node>> tickAns, ropeTrans, cellTrans;
    Ref<Image> manImg;
    std::vector<Sprite> sprites;
    Ref<Node> winManAn;

    std::vector<float> oriQuate;
    std::size_t tickIndex = 0, ropeIndex = 0;

    void Bind(Fields& f) override {
        f("leaderCell", leaderCell)("tickAns", tickAns)("ropeTrans", ropeTrans)("manImg", manImg);
        f("sprites", sprites)("winManAn", winManAn)("cellTrans", cellTrans);
        f.State("tickIndex", tickIndex).State("ropeIndex", ropeIndex);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        manImg->SetSprite(sprites.at(kStuck));
        PutHome(manImg);
        if (oriQuate.empty()) {
            for (const Ref<Node>& part : cellTrans) oriQuate.push_back(part->Rotation());
        }
        PutHome(cellTrans);
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            cellTrans[i]->SetRotation(oriQuate[i]);
            cellTrans[i]->SetActive(true);
            cellTrans[i]->SetHittable(true);
        }
        Deactivate(ropeTrans);
        tickIndex = ropeIndex = 0;
    }

    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        const std::optional<std::size_t> n = IndexInName(target->GetNode(), cellTrans.size());
        if (n && *n <= kLastStick && under == leaderCell && tickIndex < tickAns.size()) {
            target->GetNode().SetHittable(false);
            target->SetRotation(0);
            Glide(target, tickAns[tickIndex++]->Position(), 0.3f, {this, &Level_173::CheckWin});
        } else if (n && *n < kFirstRope + kRopes && *n >= kFirstRope && under == leaderCell) {
            const Ref<OperateCell> rope = target;
            const Ref<Node> hung = ropeTrans.at(*n - kFirstRope);
            rope->GetNode().SetHittable(false);
            Glide(rope, hung->Position(), 0.3f, {this, [this, rope, hung] {
                                                     Deactivate(rope);
                                                     ++ropeIndex;
                                                     Activate(hung);
                                                     CheckWin();
                                                 }});
        } else {
            if (n) SendHome(target, 0.3f);
            Fail(target);
        }
    }

    void CheckWin() {
        if (tickIndex < tickAns.size() || ropeIndex < ropeTrans.size()) return;
        manImg->SetSprite(sprites.at(kDown));
        manImg->GetNode().SetPosition(winManAn->Position());
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_173);

}  // namespace tricklet
