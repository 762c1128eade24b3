#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Press `pressBtn` until `slider` is full, and the prisoner breaks out through the wall. After each press a
/// guard comes to look, and a prisoner seen at work is caught and the level starts over; rubbing `LambCell`
/// down to `anchorB` puts the light out, and in the dark nobody comes. The escape completes only then.
class Level_152 : public Puzzle {
    enum Picture { kLampOff, kLampLit, kIdle, kWorking };

    Ref<OperateCell> LambCell;
    Ref<Node> anchorT, anchorB;
    Ref<Image> lampImg, maskImg;
    Ref<Button> pressBtn;
    Ref<Slider> slider;
    Ref<Image> manImg, toolImg;
    Ref<Node> policeMan, policeMan2, startAn, endAn;
    /// The wall's stages of breaking, shown one more at a time.
    std::vector<Ref<Node>> breakImgs;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    /// Changes of rubbing direction that pull the lamp down; presses that fill the gauge.
    int limitNum = 10, exitLimitNum = 10;
    /// The share of `exitLimitNum` after which the guard sets out at once and presses count for less.
    float breakratio = 0.7f;
    float manTimeCold = 0.5f, policeDelay = 1, policeSpeed = 1;

    int index = 0, ratioIndex = 0;
    float ratio = 0;
    int exitIndex = 0, breakImgIndex = 0, breakImgRatio = 0;
    float exitRatio = 0;
    bool canWin = false, manAction = false;
    float timmer = 0;
    /// The patrol's: under way, with the guard in sight, slowed down, and its wait before walking in.
    bool policeBegin = false, policeShow = false, breakOnce = false;
    float curDelay = 0;

    void Bind(Fields& f) override {
        f("LambCell", LambCell)("anchorT", anchorT)("anchorB", anchorB)("lampImg", lampImg)("maskImg",
                                                                                            maskImg);
        f("pressBtn", pressBtn)("slider", slider)("manImg", manImg)("toolImg", toolImg);
        f("policeMan", policeMan)("policeMan2", policeMan2)("startAn", startAn)("endAn", endAn);
        f("breakImgs", breakImgs)("sprites", sprites);
        f("limitNum", limitNum)("exitLimitNum", exitLimitNum)("breakratio", breakratio);
        f("manTimeCold", manTimeCold)("policeDelay", policeDelay)("policeSpeed", policeSpeed);
        f.State("canWin", canWin);
        f.State("policeShow", policeShow);
        f.State("exitIndex", exitIndex);
    }
    void Start() override {
        pressBtn->onClick.Connect(this, [this] { PressBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        index = ratioIndex = limitNum;
        ratio = 1.f / static_cast<float>(limitNum);
        lampImg->SetSprite(sprites.at(kLampLit));
        LambCell->SetPosition(anchorT->Position());
        canWin = false;
        exitIndex = 0;
        exitRatio = 1.f / static_cast<float>(exitLimitNum);
        slider->SetValue(0);
        ShowMan(kIdle);
        breakImgIndex = 0;
        timmer = 0;
        manAction = false;
        policeShow = policeBegin = false;
        // With no stages the wall never shows one, and no press is ever a stage's last.
        breakImgRatio = breakImgs.empty() ? 0 : exitLimitNum / static_cast<int>(breakImgs.size());
        Deactivate(toolImg);
        BreakImgShow(0);
        policeMan->SetPosition(startAn->Position());
        curDelay = policeDelay;
        breakOnce = false;
        Deactivate(maskImg);
        Activate(policeMan);
        Deactivate(policeMan2);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (canWin || !manAction || win) return;
        if (!policeBegin) {
            StartRoutine(PoliceAction(policeMan, startAn->Position(), endAn->Position(), policeSpeed,
                                      {this, &Level_152::PoliceArrived}));
        }
        if (!mask && policeShow) Caught();
        timmer += Time::kStep;
        if (timmer >= manTimeCold) {
            manAction = false;
            ShowMan(kIdle);
            Deactivate(toolImg);
            timmer = 0;
        }
    }
    void OnErasure() override {
        if (target != LambCell) return;
        --index;
        --ratioIndex;
        const float along = std::clamp(ratio * static_cast<float>(ratioIndex), 0.f, 1.f);
        LambCell->SetPosition(Lerp(anchorB->Position(), anchorT->Position(), along));
        if (index > 0) return;
        lampImg->SetSprite(sprites.at(kLampOff));
        canWin = true;
        Activate(maskImg);
    }

    /// Works even while the level is locked, as a button does.
    void PressBtnClick() {
        manAction = true;
        ShowMan(kWorking);
        Activate(toolImg);
        timmer = 0;
        ++exitIndex;
        if (breakImgRatio > 0 && exitIndex % breakImgRatio == 0) BreakImgShow(++breakImgIndex);
        if (!breakOnce) {
            if (breakratio * static_cast<float>(exitLimitNum) <= static_cast<float>(exitIndex)) {
                breakOnce = true;
                exitRatio *= 0.2f;
                curDelay = 0;
            } else {
                curDelay = Random::Float(1, 3);
            }
        }
        slider->SetValue(slider->Value() + exitRatio);
        if (!win && canWin && slider->Value() >= 1) Solve();
    }
    void ShowMan(Picture picture) {
        manImg->SetSprite(sprites.at(picture));
        manImg->SetNativeSize();
    }
    void BreakImgShow(int count) {
        for (int i = 0; i < std::ssize(breakImgs); ++i) breakImgs[i]->SetActive(i < count);
    }
    void Caught() {
        mask = true;
        Deactivate(policeMan);
        policeMan2->SetPosition(policeMan->Position());
        Activate(policeMan2);
        Glide(policeMan2, endAn->Position(), 0.5f);
        Fail({}, {this, [this] { StartRoutine(WaitInit(1)); }});
    }

    /// The guard waits `curDelay`, which a press may change meanwhile, and then walks from `start` to `end`.
    Routine PoliceAction(Ref<Node> walker, Vec2 start, Vec2 end, float seconds, Callback<> arrived) {
        policeBegin = true;
        for (float elapsed = 0; elapsed <= curDelay; elapsed += Time::kStep) co_yield NextStep{};
        policeShow = true;
        for (float elapsed = 0; elapsed <= seconds; elapsed += Time::kStep) {
            walker->SetPosition(Lerp(start, end, std::clamp(elapsed / seconds, 0.f, 1.f)));
            co_yield NextStep{};
        }
        arrived();
    }
    void PoliceArrived() {
        if (mask) return;
        StartRoutine(PoliceAction(policeMan, endAn->Position(), startAn->Position(), policeSpeed,
                                  {this, [this] { policeShow = policeBegin = false; }}));
    }
};
TRICKLET_COMPONENT(Level_152);

}  // namespace tricklet
