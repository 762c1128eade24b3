#include "engine/Log.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rubbing the cap `battleTopCell` to and fro three times takes it off the bottle `resultCell`; the open
/// bottle let go over the bear's hit area `bearCheckcell` pours its drops `beerTrans` (each by way of its
/// `bPos0` to its `bPos1`), and a moment later the bear turns and runs to `bearRunPos`, the figure `manImg`
/// takes its second picture and the tick shows. Every other numbered piece let go gets a cross and goes
/// home. Cues "capTurned" at each rub that leaves the cap on, "capOff" when it comes off and "pour" as the
/// bottle pours.
class Level_217 : public Puzzle {
    enum Look { kBefore, kAfter };
    static constexpr int kRubs = 3;
    static constexpr float kCapSeconds = 0.5f, kHomeSeconds = 0.5f, kRunSeconds = 0.5f, kWinDelay = 1;
    static constexpr float kFallSeconds = 1, kSplashSeconds = 0.5f, kBearWaits = 1.5f;

    Ref<OperateCell> resultCell, bearCheckcell, battleTopCell;
    Ref<Node> bOriPos, bearTran, bearOri, bearRunPos, battleTopOriPos, battleTopTarPos;
    Ref<Image> manImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans, beerTrans, bPos0, bPos1;

    bool canWin = false;
    int bIndex = 0;
    /// Where the cap sits on the bottle.
    Ref<Node> capParent_;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("bearCheckcell", bearCheckcell)("battleTopCell", battleTopCell);
        f("bOriPos", bOriPos)("bearTran", bearTran)("bearOri", bearOri)("bearRunPos", bearRunPos);
        f("battleTopOriPos", battleTopOriPos)("battleTopTarPos", battleTopTarPos)("manImg", manImg);
        f("sprites", sprites)("cellTrans", cellTrans)("beerTrans", beerTrans)("bPos0", bPos0)("bPos1", bPos1);
        f.State("canWin", canWin).State("bIndex", bIndex);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        if (bPos0.size() != beerTrans.size() || bPos1.size() != beerTrans.size()) {
            Log::Error("level 217: beerTrans, bPos0 and bPos1 must be as long as each other");
        }
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        bIndex = 0;
        PutHome(cellTrans);
        ShowFigure(kBefore);
        if (!capParent_) capParent_ = battleTopCell->GetNode().Parent();
        battleTopCell->GetNode().SetParent(capParent_);
        battleTopCell->SetScale(1);
        battleTopCell->SetPosition(battleTopOriPos->Position());
        for (const Ref<Node>& drop : beerTrans) {
            drop->SetActive(false);
            drop->SetPosition(bOriPos->Position());
        }
        bearTran->SetScale(1);
        bearTran->SetPosition(bearOri->Position());
    }
    void ShowFigure(Look look) {
        manImg->SetSprite(sprites.at(look));
        manImg->SetNativeSize();
    }

    void OnErasure() override {
        if (target != battleTopCell || canWin) return;
        if (++bIndex < kRubs) {
            Cue("capTurned");
            return;
        }
        Cue("capOff");
        canWin = true;
        battleTopCell->GetNode().SetParent(content);
        Glide(battleTopCell, battleTopTarPos->Position(), kCapSeconds);
    }
    void OnRelease() override {
        if (!target) return;
        if (target == resultCell && canWin && PieceUnder(resultCell) == bearCheckcell) {
            Decide();
            Cue("pour");
            for (std::size_t i = 0; i < beerTrans.size() && i < bPos0.size() && i < bPos1.size(); ++i) {
                const Ref<Node>& drop = beerTrans[i];
                drop->SetActive(true);
                const Vec2 splash = bPos1[i]->Position();
                Animate(drop)
                    .Move(bPos0[i]->Position(), kFallSeconds)
                    .SetEase(Ease::OutQuad)
                    .OnComplete([this, drop, splash] {
                        Animate(drop).Move(splash, kSplashSeconds).SetEase(Ease::InOutQuad);
                    });
            }
            StartRoutine(WaitBeer());
        } else if (!win && IndexInName(target, cellTrans.size())) {
            Fail(target);
            SendHome(target, kHomeSeconds);
        }
    }
    Routine WaitBeer() {
        co_yield Seconds{kBearWaits};
        bearTran->SetScale({-1, 1});
        ShowFigure(kAfter);
        Routine run = MoveTo(bearTran, bearRunPos->Position(), kRunSeconds);
        co_yield run;
        Solve(resultCell, kWinDelay);
    }
};
TRICKLET_COMPONENT(Level_217);

}  // namespace tricklet
