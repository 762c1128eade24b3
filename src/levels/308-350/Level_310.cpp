#include "levels/kit/Fight.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A fight against `manCell`: the pieces of `cellTrans` thrown at him lower his health bar, but never below
/// `hpMin`. Rubbing `resultManCell` makes the money, the last piece of `cellTrans`, slide out from
/// `moneyPos[0]` to `moneyPos[1]`; thrown at him it deals the final blow, and `manRoot` tips over.
///
/// `manIdle` and `manWin` are the opponent standing and beaten, `damageTP_0` the way of the damage numbers.
class Level_310 : public Puzzle {
    static constexpr float hpMin = 0.1f, kBackSeconds = 0.5f, kSlideSeconds = 0.5f;
    static constexpr float kTipDegrees = -80, kTipSeconds = 0.8f, kWinDelay = 0.5f;
    static constexpr std::size_t kMoney = 4;

    Ref<OperateCell> manCell, resultManCell;
    Ref<Node> manRoot, manIdle, manWin;
    std::vector<Ref<Node>> cellTrans, moneyPos, damageTP_0;
    Ref<HitEffect> hit;
    HealthBar health;

    /// The money has been made.
    bool canWin = false;

    void Bind(Fields& f) override {
        f("manCell", manCell)("resultManCell", resultManCell)("manRoot", manRoot)("manIdle", manIdle);
        f("manWin", manWin)("cellTrans", cellTrans)("moneyPos", moneyPos)("damageTP_0", damageTP_0);
        f("hpSlider", health.bar)("hit", hit);
        f.State("hpValue", health.hpValue)("canWin", canWin);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        hit->Init(content);
        PutHome(cellTrans);
        health.Fill();
        Money()->SetActive(false);
        Money()->SetHittable(false);
        Animate(manRoot).Kill();
        manRoot->SetRotation(0);
        manIdle->SetActive(true);
        manWin->SetActive(false);
    }

    Ref<Node> Money() const { return cellTrans.at(kMoney); }

    void OnErasure() override {
        Puzzle::OnErasure();
        if (win || mask || !target || target != resultManCell || canWin) return;
        canWin = true;
        Money()->SetPosition(moneyPos.at(0)->Position());
        Money()->SetActive(true);
        Cue("rubbed");
        Glide(Money(), moneyPos.at(1)->Position(), kSlideSeconds,
              {this, [this] { Money()->SetHittable(true); }});
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        const std::optional<std::size_t> piece = IndexInName(target, cellTrans.size());
        if (!piece) return;
        if (PieceUnder(target) != manCell) {
            Reject(target, kBackSeconds);
            return;
        }
        if (*piece == kMoney) {
            Beaten();
            return;
        }
        const int damage = Random::Int(1, 5);
        hit->Play(manCell, OrdinaryBlow(damage, damageTP_0));
        health.Lose(static_cast<float>(damage) / 100, hpMin);
        Cue("hit");
        SendHome(target, kBackSeconds);
    }

    void Beaten() {
        Decide();
        Money()->SetActive(false);
        hit->Play(manCell, FinalBlow(damageTP_0));
        health.hpValue = 0;
        health.Empty();
        manIdle->SetActive(false);
        manWin->SetActive(true);
        manRoot->BringToFront();  // he falls onto the pillows, not under them
        Animate(manRoot).Rotate(kTipDegrees, kTipSeconds).SetEase(Ease::InBack).OnComplete([this] {
            Solve(content, kWinDelay);
        });
    }
};
TRICKLET_COMPONENT(Level_310);

}  // namespace tricklet
