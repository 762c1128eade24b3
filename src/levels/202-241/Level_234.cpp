#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Take the match out of its box (`getTickCell`, which the finger carries as `resultTickCell`), strike it by
/// rubbing it fast over `erasureTickCell`, stand it lit on the cork `plugCell`, float the cork on the dish of
/// water `plantCell`, and cover it with the glass `cupCell`: a second later the flame goes out, and that
/// wins.
///
/// Letting go of any other piece of `cellTrans` sends it home with a cross. Once the glass is down the
/// outcome is decided, and nothing else is judged while the flame dies.
class Level_234 : public Puzzle {
    enum CupPicture { kClear, kSmoky };
    static constexpr float kGlideSeconds = 0.5f, kFlameSeconds = 1;

    Ref<OperateCell> getTickCell, erasureTickCell, resultTickCell, plantCell, matchCell, plugCell, cupCell;
    Ref<Image> cupImg;
    std::vector<Sprite> cupSprites;
    Ref<Node> tickFireTran, set1An, set2An, step1Tick, step1Fire;
    std::vector<Ref<Node>> cellTrans;

    /// A fast rub is under way; the match is lit; it has left its box; the cork floats on the water; the lit
    /// match stands on the cork.
    bool erasure = false, canPlug = false, getTick = false, canCover = false, isFire = false;
    RoutineHandle startWin_;

    void Bind(Fields& f) override {
        f("getTickCell", getTickCell)("erasureTickCell", erasureTickCell)("resultTickCell", resultTickCell);
        f("plantCell", plantCell)("matchCell", matchCell)("plugCell", plugCell)("cupCell", cupCell);
        f("cupImg", cupImg)("cupSprites", cupSprites)("tickFireTran", tickFireTran);
        f("set1An", set1An)("set2An", set2An)("step1Tick", step1Tick)("step1Fire", step1Fire);
        f("cellTrans", cellTrans);
        f.State("canPlug", canPlug)("canCover", canCover)("isFire", isFire);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        startWin_.Stop();
        getTickCell->SetActive(true);
        getTickCell->GetNode().SetHittable(true);
        erasure = canPlug = getTick = canCover = isFire = false;
        Deactivate({resultTickCell, step1Tick, step1Fire, tickFireTran});
        PutHome(cellTrans);
        plantCell->CanMove = plugCell->CanMove = true;
        cupCell->GetNode().BringToFront();
        cupCell->SetActive(true);
        cupImg->SetSprite(cupSprites.at(kClear));
    }

    bool HoldsTick() const { return target && (target == getTickCell || target == resultTickCell); }
    Vec2 Head() const { return resultTickCell->LRCtrlAnchor->Position(); }

    void OnPress() override {
        Puzzle::OnPress();
        if (target == erasureTickCell) target = matchCell;
    }
    void OnErasureWithSpLimit() override {
        Puzzle::OnErasureWithSpLimit();
        if (!canPlug && HoldsTick()) erasure = true;
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (win || mask || !HoldsTick()) return;
        if (target == getTickCell) {
            resultTickCell->SetActive(true);
            resultTickCell->SetPosition(Input::I().Pointer());
            getTickCell->SetActive(false);
        }
        if (erasure && !canPlug && UiHitted(Head(), 1) == erasureTickCell) {
            tickFireTran->SetActive(true);
            canPlug = true;
        }
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        erasure = false;
        bool flag = false;
        Ref<OperateCell> piece = target;
        if (HoldsTick()) {
            getTick = true;
            piece = resultTickCell;
            if (canPlug && UiHitted(Head(), 1) == plugCell) {
                flag = isFire = true;
                resultTickCell->SetActive(false);
                Activate({step1Tick, step1Fire});
            }
        } else if (piece == plugCell && PieceUnder(plugCell) == plantCell) {
            plantCell->CanMove = plugCell->CanMove = false;
            flag = canCover = true;
            Glide(plugCell, set1An->Position(), kGlideSeconds);
        } else if (piece == cupCell && canCover && isFire && PieceUnder(cupCell) == plugCell) {
            flag = true;
            CoverFlame();
        }
        if (!flag && IndexInName(piece, cellTrans.size())) Reject(piece, kGlideSeconds);
    }

    /// The glass is down: the rest plays out by itself.
    void CoverFlame() {
        Decide();
        Glide(cupCell, set2An->Position(), kGlideSeconds, {this, [this] {
                                                               cupCell->GetNode().SetSiblingIndex(2);
                                                               startWin_ = StartRoutine(StartWin());
                                                           }});
    }
    Routine StartWin() {
        co_yield Seconds{kFlameSeconds};
        cupImg->SetSprite(cupSprites.at(kSmoky));
        step1Fire->SetActive(false);
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_234);

}  // namespace tricklet
