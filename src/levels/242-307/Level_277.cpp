#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A face bobs up and down on its own; a tap sends it flying sideways, and it gets its treat when it leaves
/// from inside the treat's height. With `curLv` 287 the same game is played the other way round: the miss
/// bumps into the far side, shows it, and comes back, and a hit comes back too.
class Level_277 : public SelfShotPuzzle {
    enum Picture { kMouthRest, kMouthHit, kAppleWhole, kAppleEaten };
    static constexpr float kBackSeconds = 0.5f;

    Ref<Node> arrowOri, borderB, borderT, borderL, borderR, winBan, winTan;
    Ref<Image> mouthImg, appleImg;
    Ref<Node> face287, hard287;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    int dir = 1, curLv = 277;
    bool returning = false;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("arrowOri", arrowOri)("borderB", borderB)("borderT", borderT);
        f("borderL", borderL)("borderR", borderR)("winBan", winBan)("winTan", winTan)("winPos", winPos);
        f("tempRect", tempRect)("mouthImg", mouthImg)("sprites", sprites)("moveSpeed", moveSpeed);
        f("arrowSpeed", arrowSpeed);
        // The apple is 277's, the two faces 287's.
        f.Optional("appleImg", appleImg).Optional("face287", face287).Optional("hard287", hard287);
        f("dir", dir)("curLv", curLv);
        BindShot(f);
    }
    bool Is287() const { return curLv == 287; }

    void Init() override {
        SelfShotPuzzle::Init();
        Reload();
        returning = false;
        ShowMouth(kMouthRest);
        PlaceBetween(moveRect, Axis::y, borderB, borderT, Along(Axis::x, arrowOri));
        MeasureFlight(Axis::x);
        if (Is287()) {
            ShowFace(false);
        } else if (appleImg) {
            appleImg->SetSprite(sprites.at(kAppleWhole));
        }
    }
    void OnUpdate() override {
        SelfShotPuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingStep(moveRect, Axis::y, borderB, borderT, moveSpeed);
            return;
        }
        if (returning || !FlyMiss(Axis::x, static_cast<float>(dir))) return;
        if (Is287()) {
            if (Along(Axis::x, moveRect) > Along(Axis::x, borderL)) return;
            // A miss is judged once: the face shows the bump and comes back before it swings again.
            returning = true;
            ShowMouth(kMouthHit);
            Fail(content);
            tweener = Glide(moveRect, tempMovePos, kBackSeconds, {this, [this] {
                                                                      ShowMouth(kMouthRest);
                                                                      returning = false;
                                                                      canMove = true;
                                                                  }});
            return;
        }
        const bool ended = dir == 1 ? Along(Axis::x, moveRect) >= Along(Axis::x, borderR)
                                    : Along(Axis::x, moveRect) <= Along(Axis::x, borderL);
        if (ended) PutBack();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        Fire(Axis::y, winBan, winTan);
    }

    void Hit() override {
        if (Is287()) {
            ShowFace(true);
            tweener = Glide(moveRect, tempMovePos, kBackSeconds);
        } else if (appleImg) {
            appleImg->SetSprite(sprites.at(kAppleEaten));
        }
        ShowMouth(kMouthHit);
        Solve(content);
    }
    void ShowFace(bool hard) {
        if (face287) face287->SetActive(!hard);
        if (hard287) hard287->SetActive(hard);
    }
    void ShowMouth(Picture picture) {
        mouthImg->SetSprite(sprites.at(picture));
        mouthImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_277);

}  // namespace tricklet
