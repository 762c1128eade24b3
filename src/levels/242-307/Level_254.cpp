#include <algorithm>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `manCell` `clickLimit` times, each tap less than `timeCold` after the last, and he shows `sprites[1]`,
/// wobbles, and `starsObj` comes out. Then every star of `winList` (each named "star", with a found mark in
/// `childrens[1]`) is tapped once; the tick is on the last. A star tapped twice, or any other piece, is a
/// cross. Each tap that spins him on is cued as "spun".
class Level_254 : public Puzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kTimeCold = 0.5f, kPunchDegrees = 15, kPunchSeconds = 1;
    static constexpr int kVibrato = 10;

    Ref<OperateCell> manCell;
    Ref<Image> faceImg;
    std::vector<Sprite> sprites;
    Ref<Node> starsObj;
    std::vector<Ref<OperateCell>> winList;
    int clickLimit = 5;

    std::vector<Ref<OperateCell>> tempTargetNames;
    int index = 0;
    float timmer = 0;
    bool isClick = false, canWin = false;
    Tween tweener;

    void Bind(Fields& f) override {
        f("manCell", manCell)("faceImg", faceImg)("sprites", sprites)("starsObj", starsObj);
        f("winList", winList)("clickLimit", clickLimit);
        f.State("index", index).State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        tempTargetNames = winList;
        for (const Ref<OperateCell>& star : winList) star->childrens.at(1)->SetActive(false);
        timmer = 0;
        isClick = false;
        index = clickLimit;
        starsObj->SetActive(false);
        tweener.Kill();
        manCell->SetRotation(0);
        faceImg->SetSprite(sprites.at(kBefore));
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask || canWin || !isClick) return;
        timmer += Time::kStep;
        if (timmer < kTimeCold) return;
        // Too slow: the series starts again.
        timmer = 0;
        isClick = false;
        index = clickLimit;
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (!target) return;
        if (target == manCell) {
            if (!canWin) TapMan();
        } else if (target->Name() == "star" && std::ranges::count(tempTargetNames, target) > 0) {
            std::erase(tempTargetNames, target);
            target->childrens.at(1)->SetActive(true);
        } else {
            Fail(target);
        }
        if (tempTargetNames.empty()) Solve(target);
    }
    void TapMan() {
        isClick = true;
        timmer = 0;
        Cue("spun");
        if (--index > 0) return;
        faceImg->SetSprite(sprites.at(kAfter));
        canWin = true;
        starsObj->SetActive(true);
        tweener = Animate(manCell).PunchRotation(kPunchDegrees, kPunchSeconds, kVibrato, 1);
    }
};
TRICKLET_COMPONENT(Level_254);

}  // namespace tricklet
