#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The word of the question, `passCell` (the frame lays it out as a piece of the sentence, in every
/// language), dropped on `passCheckCell` settles at `winAn`, `resultTran` goes, and the level is won. Every
/// code typed on the pad `operateNum` is wrong. The cover `eraCell` fades with each of `limitNum` rubs, and
/// then stays clear; that only shows what lies behind it.
class Level_249 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr Color col{};

    Ref<OperateCell> eraCell, passCell, passCheckCell;
    Ref<Image> eraCellImg;
    Ref<Node> winAn, resultTran;
    Ref<NumInput_Nine> operateNum;
    int limitNum = 5;

    /// Rubs still to come; rubbing counts while `canEra` holds.
    int index = 0;
    bool canEra = true;
    float ratio = 1;

    void Bind(Fields& f) override {
        f("eraCell", eraCell)("passCell", passCell)("passCheckCell", passCheckCell);
        f.Optional("eraCellImg", eraCellImg).Optional("operateNum", operateNum);
        f("winAn", winAn)("resultTran", resultTran)("limitNum", limitNum);
        f.State("index", index)("canEra", canEra);
    }
    void Start() override {
        if (operateNum) operateNum->OkCallBack.Connect(this, [this](const std::string&) { OkBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        canEra = true;
        index = limitNum;
        if (eraCellImg) {
            eraCellImg->SetColor(col);
            ratio = 1.0f / static_cast<float>(index);
        }
        clearNum();
        // Its home is its place in the sentence, which the frame has laid out by now.
        PutHome(passCell);
        resultTran->SetActive(true);
    }

    void OnErasure() override {
        Puzzle::OnErasure();
        if (win || mask || !canEra || target != eraCell) return;
        --index;
        if (eraCellImg) eraCellImg->SetColor(col.WithAlpha(ratio * static_cast<float>(index)));
        if (index <= 0) {
            canEra = false;
            Cue("uncovered");
        }
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != passCell) return;
        if (UiHitted(passCell->Position(), 1) != passCheckCell) {
            Reject(passCell, kGlideSeconds);
            return;
        }
        Decide();
        resultTran->SetActive(false);
        Glide(passCell, winAn->Position(), kGlideSeconds, {this, [this] { Solve(content); }});
    }

    /// No code opens it.
    void OkBtnClick() {
        if (win || mask) return;
        Fail({}, {this, &Level_249::clearNum});
    }
    void clearNum() {
        if (operateNum) operateNum->ClearNum();
    }
};
TRICKLET_COMPONENT(Level_249);

}  // namespace tricklet
