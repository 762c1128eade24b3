#include "engine/Log.h"
#include "levels/kit/Decoys.h"

namespace tricklet {

/// Two things in either order: the cloud `yun` let go within `disLimit` of `targetPos` (anchored positions),
/// where it rains, and a tap on the spot of `tunList` that turns the first woman round. Once both are done
/// she shows her end picture, and a tap on her wins. A tap on a spot turns its woman round and is still a
/// cross, as is any tap but the winning one; a decoy of `gongJuCell` let go anywhere glides back with a
/// cross.
///
/// `ladys`' `childrens`: [0] as she stands, [1] turned round; the first woman's [2] at the end. `tunList[i]`
/// is the spot of `ladys[i]`.
class Level_342 : public DecoyPuzzle {
    static constexpr float kBack = 0.5f, kRainFall = 0.5f, kRainBottom = 200;
    static constexpr int kShowers = 3;

    std::vector<Ref<OperateCell>> ladys, tunList;
    Ref<OperateCell> yun;
    Ref<Node> oldPos, targetPos, yu, yuoldPos;
    int disLimit = 200;

    bool canWin = false, huitou = false;
    Tween tweener;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("ladys", ladys)("tunList", tunList)("yun", yun)("oldPos", oldPos);
        f("targetPos", targetPos)("yu", yu)("disLimit", disLimit)("yuoldPos", yuoldPos);
        f.State("canWin", canWin)("huitou", huitou);
    }
    void Start() override {
        if (ladys.size() != tunList.size()) Log::Error("ladys and tunList must be as long as each other");
    }
    void Init() override {
        DecoyPuzzle::Init();
        canWin = huitou = false;
        yun->GetNode().SetPosition(oldPos->Position());
        yun->CanMove = true;
        Animate(yun).Kill();
        Deactivate(yu);
        tweener.Kill();
        yu->SetPosition(yuoldPos->Position());
        PutDecoysBack();
        for (const Ref<OperateCell>& lady : ladys) ActivateOnly(lady->childrens, 0);
        Activate(tunList);
        ladys.at(0)->childrens.at(2)->SetActive(false);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        target = {};
        const Ref<OperateCell>& first = ladys.at(0);
        if (cell == first && huitou && canWin) return Solve(AnchorOf(first));
        if (const auto spot = std::ranges::find(tunList, cell); spot != tunList.end())
            TurnRound(spot - tunList.begin());
        Fail(cell->GetNode().Position());
    }
    void OnRelease() override {
        if (win || mask || !target) return;
        if (ReturnDecoy() || target != yun) return;
        const float off = Distance(yun->GetNode().AnchoredPosition(), targetPos->AnchoredPosition());
        if (off > static_cast<float>(disLimit)) {
            Glide(yun, oldPos->Position(), kBack);
            return Fail(yun);
        }
        yun->CanMove = false;
        canWin = true;
        Glide(yun, targetPos->Position(), kBack, {this, [this] { Rain(); }});
    }

    void TurnRound(std::size_t i) {
        if (i >= ladys.size()) return;
        ladys[i]->childrens.at(0)->SetActive(false);
        ladys[i]->childrens.at(1)->SetActive(true);
        Deactivate(tunList[i]);
        if (i != 0) return;
        huitou = true;
        if (canWin) Beam();
    }
    /// The first woman's end picture; the scene hears "beaming" with it.
    void Beam() {
        ladys.at(0)->childrens.at(2)->SetActive(true);
        Cue("beaming");
    }
    void Rain() {
        Activate(yu);
        Cue("raining");
        tweener = Animate(yu)
                      .MoveY(kRainBottom, kRainFall)
                      .SetEase(Ease::Linear)
                      .SetLoops(kShowers, Loop::Restart)
                      .OnComplete([this] {
                          Deactivate(yu);
                          Cue("rained");
                          if (huitou) Beam();
                      });
    }
};
TRICKLET_COMPONENT(Level_342);

}  // namespace tricklet
