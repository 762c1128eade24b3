/*
 * Each frame keeps the sun's height between the bottom and top marks, so a drag can take it out
 * only sideways. Lifting a finger compares the piece's x with the two side marks, and beyond
 * either one the picture turns to night and the level is solved.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the sun out of the picture, to either side, and night falls.
class Level_46 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Node> sunTran, winLAN, winRAN;
    Ref<Image> targetImg;
    /// Day and night.
    std::vector<Sprite> sprites;

    void Bind(Fields& f) override {
        f("result", result)("sunTran", sunTran)("targetImg", targetImg)("sprites", sprites);
        f("winLAN", winLAN)("winRAN", winRAN);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(sunTran);
        SetNight(false);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const Vec2 sun = sunTran->Position();
        sunTran->SetPosition({sun.x, std::clamp(sun.y, Bottom->Position().y, Top->Position().y)});
    }
    void OnRelease() override {
        const float x = result->Position().x;
        // Both marks are inclusive: a piece exactly on one leaves it day.
        if (x >= winLAN->Position().x && x <= winRAN->Position().x) return;
        SetNight(true);
        Solve({}, 1);
    }

    void SetNight(bool night) {
        sunTran->SetActive(!night);
        targetImg->SetSprite(sprites.at(night ? 1 : 0));
        PlayPanelMaskImg->SetActive(night);
    }
};
TRICKLET_COMPONENT(Level_46);

}  // namespace tricklet
