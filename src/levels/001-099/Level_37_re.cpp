#include <cmath>
#include <numbers>

#include "engine/motion/Animator.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the sun out of the question to its place. Its light changes every candidate but one: tap that one.
class Level_37_re : public Puzzle {
protected:
    void Bind(Fields& f) override {
        f("sunCell", sunCell)("textLan", textLan)("sunTarRect", sunTarRect)("sunDisLimit", sunDisLimit);
        f("sunHaloImg", sunHaloImg)("haloCol", haloCol)("haloSp", haloSp)("haloAlpha", haloAlpha);
        f("cellTrans", cellTrans);
        f.State("result", result).State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        sunGlide_.Stop();
        sunCell->SetPosition(textLan->Position());
        sunCell->CanMove = true;
        PutHome(cellTrans);
        for (const Ref<OperateCell>& cell : cellTrans) ActivateOnly(cell->childrens, kUnchanged);
        resultIndex = Random::Index(cellTrans);
        result = cellTrans.at(resultIndex);
        tweener.Kill();
        Deactivate(sunHaloImg);
        sunHaloImg->SetColor(haloCol);
    }
    virtual void Reveal() {
        mask = false;
        canWin = true;
        for (const Ref<OperateCell>& cell : cellTrans) {
            ActivateOnly(cell->childrens, cell == result ? kUnchanged : kChanged);
        }
        Cue("revealed");
    }

    Ref<OperateCell> result;
    int resultIndex = 0;

private:
    /// A candidate's `childrens`.
    enum Look { kChanged, kUnchanged };
    static constexpr float kGlideSeconds = 0.5f;

    void OnClick(Ref<OperateCell>) override {
        JudgeTap(canWin ? result : nullptr);
        // A tap on the sun is not a drop as well.
        target = nullptr;
    }
    void OnRelease() override {
        if (canWin || target != sunCell) return;
        sunGlide_.Stop();
        if (Distance(sunCell->AnchoredPosition(), sunTarRect->AnchoredPosition()) <= sunDisLimit) {
            sunCell->CanMove = false;
            mask = true;
            sunGlide_ = Glide(sunCell, sunTarRect->Position(), kGlideSeconds, {this, &Level_37_re::Shine});
        } else {
            Fail(sunCell);
            sunGlide_ = Glide(sunCell, textLan->Position(), kGlideSeconds);
        }
    }
    void Shine() {
        Activate(sunHaloImg);
        Cue("shining");
        tweener = Animate(sunHaloImg).Tint({1, 1, 1, haloAlpha}, haloSp).LoopForever(Loop::Yoyo);
        tweener.OnStepComplete([this] {
            if (!canWin) Reveal();
        });
    }

    Ref<OperateCell> sunCell;
    /// The sun's place in the question, and its place in the sky, which has the same parent as the sun.
    Ref<Node> textLan, sunTarRect;
    /// In canvas units.
    float sunDisLimit = 0;
    /// Pulses between `haloCol` and white at `haloAlpha`, taking `haloSp` seconds each way.
    Ref<Image> sunHaloImg;
    Color haloCol;
    float haloSp = 1, haloAlpha = 1;
    std::vector<Ref<OperateCell>> cellTrans;

    /// The light has done its work.
    bool canWin = false;
    Tween tweener;
    RoutineHandle sunGlide_;
};
TRICKLET_COMPONENT(Level_37_re);

/// The same, and an insect flies to the answer's `LRCtrlAnchor`.
class Level_37_pop_shit : public Level_37_re {
    /// The first candidates stand nearer to the insect than the rest.
    static constexpr int kNearCandidates = 3;

    /// The insect, drawn facing left, and where it starts.
    Ref<Node> bugTran, bugOri;
    Ref<Animator> bugAni;

    RoutineHandle flight_;

    void Bind(Fields& f) override {
        Level_37_re::Bind(f);
        f("bugTran", bugTran)("bugOri", bugOri)("bugAni", bugAni);
    }
    void Init() override {
        Level_37_re::Init();
        flight_.Stop();
        bugTran->SetPosition(bugOri->Position());
        bugTran->SetRotation(0);
        bugAni->SetEnabled(true);
    }
    void Reveal() override {
        Level_37_re::Reveal();
        const Vec2 landing = result->LRCtrlAnchor->Position();
        const Vec2 back = bugTran->Position() - landing;
        bugTran->SetRotation(std::atan2(back.y, back.x) * 180 / std::numbers::pi_v<float>);
        const float seconds = resultIndex < kNearCandidates ? 1 : 2;
        flight_ = Glide(bugTran, landing, seconds, {this, [this] { bugAni->SetEnabled(false); }});
    }
};
TRICKLET_COMPONENT(Level_37_pop_shit);

}  // namespace tricklet
