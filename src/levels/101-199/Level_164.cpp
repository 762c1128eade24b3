#include <algorithm>
#include <array>
#include <string_view>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Three taps clear `topSmokeCell`, but only for good once `bagCell` has been rubbed to the left, which lets
/// `bagSmokeCell` out. Otherwise the smoke stays, the man despairs, and the level starts over. Cues "tap1" to
/// "tap3" as the taps come.
class Level_164 : public Puzzle {
    enum Picture { kFace, kFaceWon, kBag, kBagRubbed, kMan, kManFailed };
    static constexpr int kTaps = 3;
    /// Cued by each tap on the cloud, so that the scene can count them.
    static constexpr std::array<std::string_view, kTaps> kTapCues{"tap1", "tap2", "tap3"};

    Ref<OperateCell> bagCell, bagSmokeCell, topSmokeCell;
    Ref<Image> bagImg, smokeImg, manImg, manFaceImg;
    Ref<Node> bagSmokeWinAn;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;

    const Color col{1, 1, 1, 1};
    int index = kTaps;
    float ratio = 0;
    bool canWin = false;

    void Bind(Fields& f) override {
        f("bagCell", bagCell)("bagImg", bagImg)("bagSmokeCell", bagSmokeCell)("bagSmokeWinAn", bagSmokeWinAn);
        f("topSmokeCell", topSmokeCell)("smokeImg", smokeImg)("manImg", manImg)("manFaceImg", manFaceImg);
        f("sprites", sprites);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        index = kTaps;
        Activate(topSmokeCell);
        Deactivate(bagSmokeCell);
        Activate(manFaceImg);
        manFaceImg->SetSprite(sprites.at(kFace));
        ShowBag(kBag);
        smokeImg->SetColor(col);
        manImg->SetSprite(sprites.at(kMan));
        ratio = 1.f / static_cast<float>(index);
    }
    void OnErasure() override {
        if (target != bagCell || canWin || swipe.currentVector != slideVector::left) return;
        canWin = true;
        ShowBag(kBagRubbed);
        bagSmokeCell->SetPosition(bagCell->Position());
        Activate(bagSmokeCell);
        Glide(bagSmokeCell, bagSmokeWinAn->Position(), 0.5f);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || cell != topSmokeCell) return;
        --index;
        smokeImg->SetColor(col.WithAlpha(ratio * static_cast<float>(index)));
        Cue(kTapCues.at(static_cast<std::size_t>(std::clamp(kTaps - 1 - index, 0, kTaps - 1))));
        if (index > 0) return;
        if (canWin) {
            Deactivate(topSmokeCell);
            manFaceImg->SetSprite(sprites.at(kFaceWon));
            Solve({}, 1);
        } else {
            mask = true;
            StartRoutine(ChangeSmoke());
            Fail();
        }
    }
    void OnRelease() override { target = nullptr; }

    void ShowBag(Picture picture) {
        bagImg->SetSprite(sprites.at(picture));
        bagImg->SetNativeSize();
    }
    Routine ChangeSmoke() {
        Deactivate({topSmokeCell, manFaceImg});
        manImg->SetSprite(sprites.at(kManFailed));
        co_yield Seconds{1};
        Init();
    }
};
TRICKLET_COMPONENT(Level_164);

}  // namespace tricklet
