#include "levels/kit/Fight.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A fight against `manCell`: taps on him and the first pieces of `cellTrans` thrown at him deal light blows,
/// which never bring his health below `hpMin`. The last piece thrown at him flies to `winAn` and deals the
/// final blow.
///
/// `faces` are the opponent as he stands and beaten; `damageTP_0` is the way of the damage numbers.
class Level_325 : public Puzzle {
    static constexpr float kBackSeconds = 0.5f, kFlySeconds = 0.5f, kWinDelay = 0.5f;
    static constexpr std::size_t kWinning = 4;

    Ref<OperateCell> manCell;
    std::vector<Ref<Node>> cellTrans, faces, damageTP_0;
    Ref<Node> winAn;
    Ref<HitEffect> hit;
    HealthBar health;
    float hpMin = 0.4f;

    void Bind(Fields& f) override {
        f("manCell", manCell)("cellTrans", cellTrans)("faces", faces)("damageTP_0", damageTP_0)("winAn",
                                                                                                winAn);
        f("hpSlider", health.bar)("HurtCurve", hit)("hpMin", hpMin);
        f.State("hpValue", health.hpValue);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        ActivateOnly(faces, 0);
        PutHome(cellTrans);
        health.Fill();
        hit->Init(content);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !target || target != manCell) return;
        Hit();
        target = {};
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        const std::optional<std::size_t> piece = IndexInName(target, cellTrans.size());
        if (!piece) return;
        if (PieceUnder(target) != manCell) {
            Reject(target, kBackSeconds);
        } else if (*piece == kWinning) {
            Decide();
            Glide(target, winAn->Position(), kFlySeconds, {this, &Level_325::Beaten});
        } else {
            Hit();
            SendHome(target, kBackSeconds);
        }
    }

    void Beaten() {
        ActivateOnly(faces, 1);
        hit->Play(manCell, FinalBlow(damageTP_0));
        health.Empty();
        Solve(content, kWinDelay);
    }
    void Hit() {
        LightBlow(*hit, health, manCell, damageTP_0, hpMin);
        Cue("hit");
    }
};
TRICKLET_COMPONENT(Level_325);

}  // namespace tricklet
