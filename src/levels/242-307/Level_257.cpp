#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the hen `henCell` onto the egg `eggCell`: she goes to `winAn1` and sits (`sprites`[1]) for a second,
/// the egg `eggObjs`[0] gives way to what hatched, `eggObjs`[1], and she stands up (`sprites`[0]) and walks
/// to `winAn2`; the level is won. A pinch whose first finger is on a piece scales `targetTran` within
/// [`minScale`, `maxScale`]; the release that ends it is not judged, nor one of `ctrlCell`. Pieces of
/// `cellTran`, named by index, go home to `oriTran` when a drop misses; the hen is piece 1, at home on
/// `henOri`.
class Level_257 : public Puzzle {
    enum Pose { kStanding, kSitting };
    static constexpr std::size_t kHen = 1;
    static constexpr float kWalkSeconds = 0.5f, kSitSeconds = 1;

    Ref<OperateCell> ctrlCell, henCell, eggCell;
    Ref<Node> targetTran, henOri, winAn1, winAn2;
    Ref<Image> henImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTran, oriTran, eggObjs;
    float minScale = 1, maxScale = 2;

    Vec2 oriScale;
    bool recorded = false, isScale = false;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("henCell", henCell)("eggCell", eggCell)("targetTran", targetTran);
        f("henOri", henOri)("winAn1", winAn1)("winAn2", winAn2)("henImg", henImg)("sprites", sprites);
        f("cellTran", cellTran)("oriTran", oriTran)("eggObjs", eggObjs);
        f("minScale", minScale)("maxScale", maxScale);
        f.State("isScale", isScale);
    }
    void Start() override { RequireIndexNames(cellTran, "cellTran"); }
    void Init() override {
        Puzzle::Init();
        isScale = false;
        henImg->SetSprite(sprites.at(kStanding));
        if (!std::exchange(recorded, true)) oriScale = targetTran->Scale();
        targetTran->SetScale(oriScale);
        eggObjs.at(0)->SetActive(true);
        eggObjs.at(1)->SetActive(false);
        oriTran.at(kHen)->SetPosition(henOri->Position());
        PutOnMarkers(cellTran, oriTran);
    }

    void OnScale(float value) override {
        Puzzle::OnScale(value);
        if (!target) return;
        isScale = true;
        Pinch(targetTran, value, minScale, maxScale);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask || target == ctrlCell || isScale) {
            isScale = false;
            return;
        }
        if (target == henCell && PieceUnder(henCell) == eggCell) {
            Decide();
            Glide(henCell, winAn1->Position(), kWalkSeconds, {this, [this] { StartRoutine(WaitWin()); }});
            return;
        }
        if (const auto n = IndexInName(target, oriTran.size()))
            Glide(target, oriTran[*n]->Position(), kWalkSeconds);
        Fail(content);
    }

    /// She sits on the egg, it hatches under her, and she makes room for the chick.
    Routine WaitWin() {
        henImg->SetSprite(sprites.at(kSitting));
        co_yield Seconds{kSitSeconds};
        eggObjs.at(0)->SetActive(false);
        eggObjs.at(1)->SetActive(true);
        henImg->SetSprite(sprites.at(kStanding));
        Cue("hatched");
        Glide(henCell, winAn2->Position(), kWalkSeconds, {this, [this] { Solve(content); }});
    }
    using LevelBase::WaitWin;
};
TRICKLET_COMPONENT(Level_257);

}  // namespace tricklet
