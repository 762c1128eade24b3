#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Quick taps break an egg. Break the one that holds the answer, and tap it once more.
class Level_8_pop_egg : public Puzzle {
    enum Picture { kWhole, kEmpty, kHatched };

    Ref<OperateCell> result;
    std::vector<Ref<Image>> cellTrans;
    std::vector<Sprite> sprites;
    /// The longest pause between two taps of a series, in seconds.
    float doubleTimeCold = 0.6f;
    int breakLimit = 3;
    TapSeries taps;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("sprites", sprites);
        f("doubleTimeCold", doubleTimeCold)("breakLimit", breakLimit);
    }
    void Init() override {
        Puzzle::Init();
        taps = {};
        ShuffleHomes(cellTrans);
        for (const auto& egg : cellTrans) Draw(egg, kWhole);
    }
    void OnClick(Ref<OperateCell> egg) override {
        if (!egg) return;
        const int count = taps.Tap(egg);
        if (IsBroken(egg)) return JudgeTap(result);
        Animate(egg).PunchRotation(8, 0.15f);
        if (count >= breakLimit) Draw(egg, egg == result ? kHatched : kEmpty);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const Ref<Node> givenUp = taps.Step(doubleTimeCold);
        if (givenUp && !IsBroken(givenUp)) Fail(givenUp);
    }

    bool IsBroken(Ref<Node> egg) const { return egg->Get<Image>()->GetSprite() != sprites.at(kWhole); }
    void Draw(Ref<Node> egg, Picture picture) {
        egg->Get<Image>()->SetSprite(sprites.at(picture));
        egg->Get<Image>()->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_8_pop_egg);

}  // namespace tricklet
