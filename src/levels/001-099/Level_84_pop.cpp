#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Turn the phone face down, and tap what has turned up at one of the covers.
class Level_84_pop : public Puzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Image>> cellTrans;
    /// A cover before and after the turn.
    std::vector<Sprite> sprites;
    bool canWin = false;

    void Bind(Fields& f) override { f("result", result)("cellTrans", cellTrans)("sprites", sprites); }
    void Init() override {
        Puzzle::Init();
        ShowTurned(false);
        result->SetPosition(cellTrans[Random::Index(cellTrans)]->Position());
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (canWin || Gravity().z < 0.8f) return;
        ShowTurned(true);
        Cue("turned");
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }

    void ShowTurned(bool turned) {
        canWin = turned;
        Activate(result, turned);
        for (const Ref<Image>& cover : cellTrans) cover->SetSprite(sprites[turned ? 1 : 0]);
    }
};
TRICKLET_COMPONENT(Level_84_pop);

}  // namespace tricklet
