#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Light one end of `tickCell` at `fireCell`, put it into one of two pipes that meet underground, and hold
/// the other pipe shut where the smoke comes out: after `timeCold` seconds the mouse runs out.
class Level_155 : public Puzzle {
public:
    enum class SDir { None, Left, right };

private:
    enum State { kUnlit, kLit, kInPipe };

    Ref<OperateCell> tickCell, fireCell, LpipelCell, RpipelCell;
    /// The stick's ends, and the smoke at each.
    Ref<Node> lTick, rTick, lTSmoke, rTSmoke;
    /// Where the stick lies in each pipe, lit end inside: the left and the right end of each mouth.
    Ref<Node> pLLan, pLRan, pRLan, pRRan;
    /// Smoke coming out of the left and the right pipe.
    Ref<Node> lPSmoke, rPSmoke;
    Ref<Node> mouseImg, mouseL, mouseR;
    /// How long the smoking pipe must be held shut.
    float timeCold = 2;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTran;

    State state = kUnlit;
    SDir tickSDir = SDir::None, pipelDir = SDir::None, pressPipelDir = SDir::None, pTempDir = SDir::None;
    bool canWin = false;
    HoldTimer timmer;

    void Bind(Fields& f) override {
        f("tickCell", tickCell)("lTick", lTick)("rTick", rTick)("lTSmoke", lTSmoke)("rTSmoke", rTSmoke);
        f("fireCell", fireCell)("LpipelCell", LpipelCell)("RpipelCell", RpipelCell);
        f("pLLan", pLLan)("pLRan", pLRan)("pRLan", pRLan)("pRRan", pRRan)("lPSmoke", lPSmoke)("rPSmoke",
                                                                                              rPSmoke);
        f("mouseImg", mouseImg)("mouseL", mouseL)("mouseR", mouseR)("cellTran", cellTran);
        f.Optional("timeCold", timeCold);
        f.State("state", state).State("pipelDir", pipelDir).State("canWin", canWin);
    }
    void Start() override {
        RequireIndexNames(cellTran, "cellTran");
        InitLimitCells(cellTran);
    }
    void Init() override {
        Puzzle::Init();
        state = kUnlit;
        PutHome(cellTran);
        PutHome(mouseImg);
        mouseImg->SetScale(1);
        tickCell->SetRotation(0);
        canWin = false;
        timmer.Reset();
        target = target2 = {};
        tickSDir = pipelDir = pressPipelDir = pTempDir = SDir::None;
        tickCell->GetNode().SetHittable(true);
        UpdateTick();
        UpdatePipel();
    }

    void UpdateTick() {
        lTSmoke->SetActive(tickSDir == SDir::Left);
        rTSmoke->SetActive(tickSDir == SDir::right);
    }
    void UpdatePipel() {
        lPSmoke->SetActive(pipelDir == SDir::Left);
        rPSmoke->SetActive(pipelDir == SDir::right);
    }
    bool Over(const Ref<Node>& point, const Ref<OperateCell>& piece) {
        return UiHitted(point->Position(), 1) == piece;
    }

    void OnDrag() override {
        if (state == kUnlit && target == tickCell) {
            if (Over(lTick, fireCell)) {
                tickSDir = SDir::Left;
                state = kLit;
            } else if (Over(rTick, fireCell)) {
                tickSDir = SDir::right;
                state = kLit;
            }
            UpdateTick();
        } else if (state == kLit && target == tickCell) {
            const Ref<OperateCell> under = PieceUnder(tickCell);
            pipelDir = under == LpipelCell ? SDir::right : under == RpipelCell ? SDir::Left : SDir::None;
            UpdatePipel();
        } else if (state == kInPipe) {
            Hold(target == LpipelCell ? SDir::Left : target == RpipelCell ? SDir::right : SDir::None);
            UpdatePipel();
        } else {
            pipelDir = SDir::None;
            UpdatePipel();
        }
    }
    /// Closing a pipe's mouth turns the smoke that came out of it to the other.
    void Hold(SDir pipe) {
        pressPipelDir = pipe;
        if (pipe == SDir::None) {
            LetGo();
        } else if (pipelDir == pipe) {
            pipelDir = pipe == SDir::Left ? SDir::right : SDir::Left;
            canWin = true;
        }
    }
    void LetGo() {
        pressPipelDir = SDir::None;
        canWin = false;
        timmer.Reset();
        pipelDir = pTempDir;
    }

    void OnRelease() override {
        if (!target) return;
        if (state == kLit && target == tickCell) {
            const Ref<OperateCell> under = PieceUnder(tickCell);
            if (under == LpipelCell) {
                PutIn(tickSDir == SDir::Left ? pLRan : pLLan, SDir::right);
            } else if (under == RpipelCell) {
                PutIn(tickSDir == SDir::right ? pRLan : pRRan, SDir::Left);
            } else {
                pipelDir = SDir::None;
                UpdatePipel();
            }
        } else if (target == LpipelCell || target == RpipelCell) {
            LetGo();
            UpdatePipel();
        } else {
            Fail(target->Position());
            if (const auto i = IndexInName(target, cellTran.size()); i && cellTran[*i] == target) {
                SendHome(target, 0.3f);
            }
        }
    }
    /// Slides the stick into a mouth, tilted so that its lit end goes in first; the smoke comes out of the
    /// other pipe.
    void PutIn(const Ref<Node>& place, SDir smoke) {
        tickCell->GetNode().SetHittable(false);
        const float tilt = 40;
        tickCell->SetRotation(tickSDir == SDir::Left ? tilt : -tilt);
        Glide(tickCell, place->Position(), 0.3f, {this, [this, smoke] {
                                                      pipelDir = pTempDir = smoke;
                                                      state = kInPipe;
                                                      UpdatePipel();
                                                  }});
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!canWin || win || timmer.Step() < timeCold) return;
        Decide();
        const bool heldLeft = pressPipelDir == SDir::Left;
        mouseImg->SetScale({heldLeft ? 1.f : -1.f, 1.f});
        Cue("smokedOut");
        Glide(mouseImg, (heldLeft ? mouseR : mouseL)->Position(), 0.5f, {this, [this] { Solve(); }});
    }
};
TRICKLET_COMPONENT(Level_155);

}  // namespace tricklet
