#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own, and a swipe at the man comes from one side and then the other. A tap judges
/// the gauge: good, and the man dodges the swipe and the level is won; bad, and it lands (a cross, and the
/// hit picture for a while). Every tap plays the swipe. The template may draw the gauge as the swing itself:
/// the level cues "duck" as the swipe takes over from it, and "swingOn" as the gauge swings again.
class Level_301 : public GaugePuzzle {
    enum Picture { kHandRest, kHandSlapping, kManRest, kManHit };
    static constexpr Vec2 kFacing{0.9f, 1}, kFacingBack{-0.9f, 1};

    float handSpeed = 0.3f, hammerIdleTime = 1;
    Ref<Node> handTran, handOri, handL, hanR, hanLoseL, hanLoseR, manTran, manOri, manL, manR;
    Ref<Image> handImg, manImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;

    bool pause = false;
    int side = 1;
    RoutineHandle tweener, tweener2;

    void Bind(Fields& f) override {
        BindGauge(f);
        f("handSpeed", handSpeed)("hammerIdleTime", hammerIdleTime)("handTran", handTran)("handOri", handOri);
        f("handL", handL)("hanR", hanR)("hanLoseL", hanLoseL)("hanLoseR", hanLoseR)("manTran", manTran);
        f("manOri", manOri)("manL", manL)("manR", manR)("handImg", handImg)("manImg", manImg)("sprites",
                                                                                              sprites);
        f.State("side", side)("pause", pause);
    }
    void Init() override {
        GaugePuzzle::Init();
        canMove = true;
        pause = false;
        tweener.Stop();
        tweener2.Stop();
        ShowPicture(manImg, kManRest, kFacing);
        manTran->SetPosition(manOri->Position());
        ShowPicture(handImg, kHandRest, kFacing);
        handTran->SetPosition(handOri->Position());
        side = 1;
    }
    void OnUpdate() override {
        GaugePuzzle::OnUpdate();
        if (mask || win) return;
        if (Swing()) return;
        if (!pause) return;
        if (!Waited(hammerIdleTime)) return;
        pause = false;
        ShowPicture(handImg, kHandRest, kFacing);
        tweener.Stop();
        ShowPicture(manImg, kManRest, manImg->GetNode().Scale());
        tweener = Glide(handTran, handOri->Position(), handSpeed, {this, [this] {
                                                                       canMove = true;
                                                                       side = side == 1 ? 2 : 1;
                                                                       Cue("swingOn");
                                                                   }});
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        const bool good = Judge();
        const bool first = side == 1;
        // The swing that the player watched is the one that comes at Dad now.
        Cue("duck");
        if (good) {
            tweener2 = Glide(manTran, (first ? manR : manL)->Position(), handSpeed,
                             {this, [this] { Solve(content); }});
        }
        ShowPicture(handImg, kHandSlapping, first ? kFacing : kFacingBack);
        handTran->SetPosition((first ? handL : hanR)->Position());
        tweener = Glide(handTran, (first ? hanLoseL : hanLoseR)->Position(), handSpeed,
                        {this, [this, good, first] {
                             pause = true;
                             if (good) return;
                             Fail(content);
                             ShowPicture(manImg, kManHit, first ? kFacing : kFacingBack);
                         }});
    }

    void ShowPicture(const Ref<Image>& image, Picture picture, Vec2 scale) {
        image->SetSprite(sprites.at(picture));
        image->SetNativeSize();
        image->GetNode().SetScale(scale);
    }
};
TRICKLET_COMPONENT(Level_301);

}  // namespace tricklet
