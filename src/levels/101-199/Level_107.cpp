#include "app/text/LanguageManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A light runs along `targetImgs`; `result` starts and stops it. Stop it on lamp `resultNum`, where it rests
/// only `skipCold` seconds. Stopping anywhere else is no mistake: the next start runs on from there.
class Level_107 : public Puzzle {
    enum Picture { kDark, kLit };
    static constexpr float normalCold = 0.5f, kWinDelay = 1, kLabelSize = 48;

    Ref<OperateCell> result;
    Ref<Text> btnText;
    std::vector<Ref<Image>> targetImgs;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    int resultNum = 4;
    float skipCold = 0.5f;

    bool move = false;
    int index = -1;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("result", result)("btnText", btnText)("targetImgs", targetImgs)("sprites", sprites);
        f("resultNum", resultNum)("skipCold", skipCold);
        f.State("index", index)("move", move);
    }
    void Start() override { btnText->SetFontSize(kLabelSize); }
    void Init() override {
        Puzzle::Init();
        move = false;
        index = -1;
        timmer = 0;
        UpdateLamb();
        UpdateLabel();
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!move) return;
        timmer += Time::kStep;
        if (timmer < (index == resultNum ? skipCold : normalCold)) return;
        timmer = 0;
        ++index;
        UpdateLamb();
    }
    void OnRelease() override { target = nullptr; }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != result) return;
        timmer = 0;
        move = !move;
        UpdateLabel();
        if (!move && index == resultNum) Solve(content, kWinDelay);
    }

    void UpdateLamb() {
        if (index >= std::ssize(targetImgs)) index = 0;
        for (int i = 0; i < std::ssize(targetImgs); ++i)
            targetImgs[i]->SetSprite(sprites.at(i == index ? kLit : kDark));
    }
    void UpdateLabel() {
        btnText->SetText(LanguageManager::LanArabicFixer(GameText(move ? "level_pause" : "level_begin")));
        LanguageManager::ChangeFont(btnText);
    }
};
TRICKLET_COMPONENT(Level_107);

}  // namespace tricklet
