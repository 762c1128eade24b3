#include <fmt/format.h>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each stroke on `result` brings it a step down from `anchorT` towards `anchorB`; after `limitNum` strokes
/// it is there, and `lampImg` changes.
class Level_115 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Node> anchorT, anchorB;
    Ref<Image> lampImg;
    /// The picture once it is down, and before.
    std::vector<Sprite> sprites;
    int limitNum = 10;
    int index = 0;

    void Bind(Fields& f) override {
        f("result", result)("anchorT", anchorT)("anchorB", anchorB)("lampImg", lampImg)("sprites", sprites);
        f("limitNum", limitNum).State("index", index);
    }
    void Init() override {
        Puzzle::Init();
        index = limitNum;
        lampImg->SetSprite(sprites.at(1));
        result->SetPosition(anchorT->Position());
    }
    void OnErasure() override {
        if (target != result) return;
        --index;
        const float up = std::clamp(static_cast<float>(index) / static_cast<float>(limitNum), 0.f, 1.f);
        result->SetPosition(Lerp(anchorB->Position(), anchorT->Position(), up));
        Cue("stroked");
        Cue(fmt::format("stroked{}", limitNum - index));  // she calms stroke by stroke
        if (index > 0) return;
        lampImg->SetSprite(sprites.at(0));
        Solve();
    }
};
TRICKLET_COMPONENT(Level_115);

}  // namespace tricklet
