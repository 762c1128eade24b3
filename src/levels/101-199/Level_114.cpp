#include <fmt/format.h>

#include "level/cells/Hen.h"
#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Rub the hen `henResult` quickly to and fro until `chick` runs out from under her, and tap `result`. The
/// pads take numbers, and every one of them is wrong.
class Level_114 : public NumberPuzzle {
public:
    Level_114() : NumberPuzzle(6) {}

private:
    Ref<OperateCell> henResult, result;
    Ref<Node> chick;
    Ref<Text> logText;
    std::vector<Ref<Node>> cellTrans;
    /// Quick turns wanted within one touch, less one.
    int shakeL = 4;
    int shaking = 0;
    bool showChick = false;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("henResult", henResult)("result", result)("chick", chick)("cellTrans", cellTrans)("shakeL", shakeL);
        f.Optional("logText", logText);
        f.State("shaking", shaking).State("showChick", showChick);
    }
    void Start() override {
        NumberPuzzle::Start();
        InitLimitCells(cellTrans);
        InitLimitCells({chick});
    }
    void Init() override {
        NumberPuzzle::Init();
        ShuffleHomes(cellTrans);
        chick->SetActive(false);
        showChick = false;
        shaking = shakeL;
    }

    void OnErasureWithSpLimit() override {
        if (logText) logText->SetText(fmt::format("{:.2f}", pointSpeed));
        if (target != henResult || showChick || --shaking >= 0) return;
        showChick = true;
        shaking = shakeL;
        henResult->Get<Hen>()->ChickOut({chick});
        Cue("freed");
    }
    void OnRelease() override {
        target = nullptr;
        shaking = shakeL;
    }
    void OnClick(Ref<OperateCell> /*cell*/) override { JudgeTap(result); }

    /// No egg hatched first: the one that did is no longer an egg.
    void OnAnswer(std::optional<int> /*number*/) override { Fail(); }
};
TRICKLET_COMPONENT(Level_114);

}  // namespace tricklet
