#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result` `pressLimit` times, with pauses of no more than `pressTimeCold`. Any other piece goes home
/// with a cross wherever it is let go. Cues "tickled" at each tap that counts, and "untickled" when a pause
/// runs too long and the count starts again.
class Level_153 : public Puzzle {
    enum Picture { kResting, kWon };

    Ref<OperateCell> result;
    Ref<Image> dogImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    int pressLimit = 3;
    float pressTimeCold = 0.3f;
    /// The other pieces, each named by its index here.
    std::vector<Ref<Node>> cellTrans;

    int pressIndex = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("result", result)("dogImg", dogImg)("sprites", sprites)("pressLimit", pressLimit);
        f("pressTimeCold", pressTimeCold)("cellTrans", cellTrans);
        f.State("pressIndex", pressIndex);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        pressIndex = 0;
        timmer = 0;
        dogImg->SetSprite(sprites.at(kResting));
        PutHome(cellTrans);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || pressIndex == 0) return;
        timmer += Time::kStep;
        if (timmer <= pressTimeCold) return;
        pressIndex = 0;
        Cue("untickled");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != result) return;
        timmer = 0;
        Cue("tickled");
        if (++pressIndex < pressLimit) return;
        dogImg->SetSprite(sprites.at(kWon));
        Solve({}, 1);
    }
    void OnRelease() override {
        if (target && target != result) Reject(target, 0.3f);
    }
};
TRICKLET_COMPONENT(Level_153);

}  // namespace tricklet
