#include "engine/Log.h"
#include "levels/kit/CatchPuzzle.h"

namespace tricklet {

/// A mouth at the bottom catches what falls: one half of the things are good, with pictures `sprites[1]` to
/// `[3]`, the other half bad, with `sprites[0]`. It chews on each good one it catches.
class Level_291 : public CatchPuzzle {
    Ref<Image> mouthImg;
    /// Waiting, then chewing.
    std::vector<Sprite> mouthSp;

    RoutineHandle chewing;

    void Bind(Fields& f) override {
        CatchPuzzle::Bind(f);
        f("mouthImg", mouthImg)("mouthSp", mouthSp);
    }
    void Init() override {
        CatchPuzzle::Init();
        if (sprites.size() < 4 || mouthSp.size() < 2) {
            Log::Error("the catcher needs four pictures of things and two of the mouth");
            mask = true;
            return;
        }
        chewing.Stop();
        ShowMouth(0);
    }
    void Dress(const Ref<Image>& item) override {
        const int b = Random::Int(0, 6);
        const bool good = b >= 1 && b <= 3;
        item->GetNode().SetName(good ? "true" : "false");
        item->SetSprite(sprites[good ? b : 0]);
    }
    void Keep(const Ref<Image>& item) override {
        item->GetNode().SetActive(false);
        chewing.Stop();
        chewing = StartRoutine(waitMouth());
    }
    Routine waitMouth() {
        ShowMouth(1);
        co_yield Seconds{0.3f};
        // A won level keeps its cheer.
        if (!win) ShowMouth(0);
    }
    void ShowMouth(size_t picture) {
        mouthImg->SetSprite(mouthSp[picture]);
        mouthImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_291);

}  // namespace tricklet
