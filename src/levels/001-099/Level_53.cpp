#include <fmt/format.h>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each of three switches lights two of three lamps. Press the first, and drag the lamp that it leaves
/// dark, `resultCell`, off the side of the screen, in either order.
class Level_53 : public Puzzle {
    /// For each switch, the lamp that stays dark.
    static constexpr std::array kDarkLamp{2, 1, 0};

    Ref<OperateCell> resultCell;
    std::vector<Ref<Button>> btns;
    std::vector<Ref<Image>> lampImgs;
    /// Dark, lit.
    std::vector<Sprite> sprites;
    /// How far beyond the side the piece's middle must lie.
    float off = 80;
    bool canWin = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("btns", btns)("lampImgs", lampImgs)("sprites", sprites)("off", off);
    }
    void Start() override {
        for (int i = 0; i < std::ssize(kDarkLamp); ++i)
            btns.at(i)->onClick.Connect(this, [this, i] { BtnClick(i); });
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        PutHome(resultCell);
        for (const Ref<Image>& lamp : lampImgs) lamp->SetSprite(sprites[0]);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const Vec2 at = resultCell->Position();
        resultCell->SetPosition({at.x, std::clamp(at.y, Bottom->Position().y, Top->Position().y)});
    }
    void OnRelease() override {
        if (target) Judge();
    }

    void BtnClick(int index) {
        if (mask) return;
        for (int i = 0; i < std::ssize(lampImgs); ++i)
            lampImgs[i]->SetSprite(sprites[i == kDarkLamp[index] ? 0 : 1]);
        // Cued on the lamp left dark, which shows which robot will not join in.
        Cue(fmt::format("dark{}", kDarkLamp.at(index) + 1));
        canWin = index == 0;
        Judge();
    }
    bool WinReady() const {
        const float x = resultCell->Position().x;
        return x > Right->Position().x + off || x < Left->Position().x - off;
    }
    void Judge() {
        if (!canWin || !WinReady()) return;
        // Whatever still shows of the piece rolls out of sight.
        const float outwards = resultCell->Position().x - content->Position().x;
        Glide(resultCell, resultCell->Position() + Vec2{outwards / 2, 0}, 0.2f);
        Solve();
    }
};
TRICKLET_COMPONENT(Level_53);

}  // namespace tricklet
