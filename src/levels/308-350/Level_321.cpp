#include "levels/kit/Fight.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A fight against `manCell`: taps on him and the pieces of `cellTrans` thrown at him deal light blows, which
/// never bring his health below `hpMin`. A finger held on him for `timeCold` seconds charges the final blow,
/// which the next tap on him deals, the lift of that same finger included.
///
/// `faces` are the opponent as he stands and beaten; `damageTP_0` is the way of the damage numbers.
class Level_321 : public Puzzle {
    static constexpr float kBackSeconds = 0.5f, kWinDelay = 1.5f;

    Ref<OperateCell> manCell;
    std::vector<Ref<Node>> cellTrans, faces, damageTP_0;
    Ref<HitEffect> hit;
    HealthBar health;
    float hpMin = 0.4f, timeCold = 1.5f;

    /// A hold on the opponent is being timed; the final blow is charged.
    bool timing = false, canWin = false;
    HoldTimer timmer;

    void Bind(Fields& f) override {
        f("manCell", manCell)("cellTrans", cellTrans)("faces", faces)("damageTP_0", damageTP_0);
        f("hpSlider", health.bar)("HurtCurve", hit)("hpMin", hpMin)("timeCold", timeCold);
        f.State("hpValue", health.hpValue)("canWin", canWin)("timing", timing);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        canWin = timing = false;
        ActivateOnly(faces, 0);
        PutHome(cellTrans);
        health.Fill();
        hit->Init(content);
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (win || mask || !target || target != manCell) return;
        timing = true;
        timmer.Reset();
        Cue("held");
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!timing || timmer.Step() < timeCold) return;
        timing = false;
        canWin = true;
        Cue("charged");
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !target || target != manCell) return;
        if (canWin) {
            ActivateOnly(faces, 1);
            hit->Play(manCell, FinalBlow(damageTP_0));
            health.Empty();
            Solve(content, kWinDelay);
        } else {
            Hit();
        }
        target = {};
    }

    void OnRelease() override {
        if (timing) Cue("letGo");  // the giggle he held in subsides
        timing = false;            // every lift ends a hold, before anything else is judged
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        if (!IndexInName(target, cellTrans.size())) return;
        if (PieceUnder(target) == manCell) {
            Hit();
        } else {
            Fail(target);
        }
        SendHome(target, kBackSeconds);
    }

    void Hit() {
        LightBlow(*hit, health, manCell, damageTP_0, hpMin);
        Cue("hit");
    }
};
TRICKLET_COMPONENT(Level_321);

}  // namespace tricklet
