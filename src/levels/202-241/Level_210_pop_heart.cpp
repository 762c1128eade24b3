#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A swipe to the left fades the right heart `heartR`, one to the right the left heart `heartL`; at the start
/// the right one fades. Tapping `downCell` wins, whatever was swiped: the heart that is left flies across,
/// the right one to `Lan` or the left one to `Ran`.
class Level_210_pop_heart : public Puzzle {
    static constexpr float kFlySeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> downCell;
    Ref<Node> Lan, Ran;
    float fadeSp = 1;
    Ref<Image> heartL, heartR;

    std::optional<Vec2> oriL, oriR;
    /// The side that the last swipe faded: 1 the right heart, -1 the left one.
    int dir = 1;
    /// The side last shown on the hearts, which a repeated swipe leaves alone.
    int lastDir = 0;

    void Bind(Fields& f) override {
        f("downCell", downCell)("Lan", Lan)("Ran", Ran)("fadeSp", fadeSp)("heartL", heartL)("heartR", heartR);
        f.State("dir", dir);
    }
    void Init() override {
        Puzzle::Init();
        if (!oriL) {
            oriL = heartL->Position();
            oriR = heartR->Position();
        }
        dir = 1;
        InitHeart();
    }
    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (win || mask) return;
        if (swipe.currentLRVector == slideVector::left) {
            dir = 1;
        } else if (swipe.currentLRVector == slideVector::right) {
            dir = -1;
        } else {
            return;
        }
        InitHeart();
    }
    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (cell != downCell || win || mask) return;
        Decide();
        const auto [heart, to] = dir <= 0 ? std::pair{heartR, Lan} : std::pair{heartL, Ran};
        Glide(heart, to->Position(), kFlySeconds, {this, [this] { Solve(content, kWinDelay); }});
    }

    void InitHeart() {
        if (dir == lastDir) return;
        lastDir = dir;
        for (const auto& [heart, home] : {std::pair{heartL, *oriL}, std::pair{heartR, *oriR}}) {
            heart->SetPosition(home);
            heart->GetNode().SetActive(true);
            Animate(heart).Kill();
            heart->SetColor(Color{});
        }
        Animate(dir <= 0 ? heartL : heartR).Fade(0, fadeSp);
        Cue(dir <= 0 ? "leftFades" : "rightFades");
    }
};
TRICKLET_COMPONENT(Level_210_pop_heart);

}  // namespace tricklet
