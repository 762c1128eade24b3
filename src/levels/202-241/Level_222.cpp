#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The fish `fishCell` cooks while it lies on the fire `fireCell`: done after `timeIdle` seconds there, which
/// add up until a restart, and burnt after `timeCold`, which restarts the level. Dragged off the fire once
/// done, it sends the cat `catCell` to `catWinAn`; a done fish on the cat wins. The fan `fanCell` dropped on
/// the fire makes it half as big again, the water `waterCell` halves it; any other piece of `cellTrans` let
/// go goes home with a cross. They are named by index; the cat may be one of them.
class Level_222 : public Puzzle {
    static constexpr float timeIdle = 0.8f, timeCold = 2;
    enum Picture { kRaw, kBurnt };

    Ref<OperateCell> fireCell, waterCell, fanCell, catCell, fishCell;
    Ref<Node> catWinAn, fishOk;
    Ref<Image> fishImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    bool canwin = false, catShow = false, inFire = false, flag = false;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("fireCell", fireCell)("waterCell", waterCell)("fanCell", fanCell)("catCell", catCell)("fishCell",
                                                                                                fishCell);
        f("catWinAn", catWinAn)("fishOk", fishOk)("fishImg", fishImg)("sprites", sprites)("cellTrans",
                                                                                          cellTrans);
        f.State("cooked", canwin)("catShow", catShow)("cooking", timmer);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        canwin = catShow = inFire = false;
        fishOk->SetActive(false);
        PutHome(cellTrans);
        Activate(cellTrans);
        Animate(fireCell).Kill();
        fireCell->GetNode().SetScale(1);
        fishImg->SetSprite(sprites.at(kRaw));
        timmer = 0;
    }

    bool OnFire() { return PieceUnder(fishCell) == fireCell; }
    bool OnCat() { return PieceUnder(fishCell) == catCell; }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask) return;
        if (OnFire()) inFire = true;
        if (!inFire) return;
        timmer += Time::kStep;
        if (timmer >= timeIdle && !canwin) {
            canwin = true;
            fishOk->SetActive(true);
        } else if (timmer >= timeCold) {
            Burn();
        }
    }
    void Burn() {
        canwin = false;
        mask = true;
        fishOk->SetActive(false);
        fishImg->SetSprite(sprites.at(kBurnt));
        Cue("burnt");
        FailAndRestart();
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != fishCell || mask || catShow || OnFire()) return;
        inFire = false;
        if (!canwin) return;
        catShow = true;
        Cue("coming");
        Glide(catCell, catWinAn->Position(), 0.8f, {this, [this] {
                                                        if (canwin && OnCat()) Feed();
                                                    }});
    }
    void OnRelease() override {
        if (!target || win || mask) return;
        flag = false;
        if (target == fanCell) Stoke(1.5f);
        if (target == waterCell) Stoke(0.5f);
        if (target == fishCell) {
            flag = true;
            if (canwin && OnCat()) Feed();
        }
        if (flag || !IndexInName(target->GetNode(), cellTrans.size())) return;
        SendHome(target, 0.5f);
        Fail();
    }
    /// Dropped on the fire, the piece is used up and the fire grows or shrinks by `factor`.
    void Stoke(float factor) {
        if (PieceUnder(target) != fireCell) return;
        flag = true;
        target->GetNode().SetActive(false);
        Animate(fireCell).Kill();
        Animate(fireCell).Scale(fireCell->GetNode().Scale() * factor, 0.5f);
    }
    void Feed() {
        flag = true;
        Solve();
    }
};
TRICKLET_COMPONENT(Level_222);

}  // namespace tricklet
