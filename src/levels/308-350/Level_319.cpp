#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each press of `pressBtn` fills `slider` by a share and breaks the wall a little more, `breakImgs` one more
/// at a time. The first press sends the guard `policeMan` on a patrol from `startAn` to `endAn` and back a
/// random 1 to 3 s later, and one who is out while the prisoner `manImg` is at work catches him: the lamp
/// goes on and the level starts over. From `breakratio` of the presses on, presses count for less and the
/// noise always gives him away, unless the volume-down key has silenced it (`noiseTran` goes). Then nothing
/// catches him, and the full bar wins. The scene hears "digging" as he sets to work and "resting" as he
/// stops.
class Level_319 : public Puzzle {
    enum Picture { kLampOff, kLampLit, kIdle, kWorking };
    static constexpr float kFontSize = 48, kCaughtWait = 1, kSlowdown = 0.3f;

    Ref<Button> pressBtn;
    Ref<Text> btnText;
    Ref<Slider> slider;
    Ref<Node> policeMan, startAn, endAn, noiseTran;
    Ref<Image> lampImg, manImg;
    Ref<Node> toolImg;
    std::vector<Ref<Node>> breakImgs;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    int exitLimitNum = 10;
    float breakratio = 0.7f, manTimeCold = 0.5f, policeDelay = 1, policeSpeed = 1;

    float exitRatio = 0;
    int breakImgRatio = 0, exitIndex = 0, breakImgIndex = 0;
    /// The noise is silenced; the prisoner is at work.
    bool canWin = false, manAction = false;
    float timmer = 0, policeTimmer = 0, curDelay = 0;

    // Shared by every level of this kind, and cleared by `Init`.

    /// A patrol is pending or under way.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline bool policeBegin = false;
    /// The guard is out, or the noise gives the prisoner away.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline bool policeShow = false;
    /// The share of presses after which they count for less has passed.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline bool breakOnce = false;

    void Bind(Fields& f) override {
        f("pressBtn", pressBtn)("btnText", btnText)("slider", slider)("policeMan", policeMan);
        f("startAn", startAn)("endAn", endAn)("noiseTran", noiseTran)("lampImg", lampImg)("toolImg", toolImg);
        f("manImg", manImg)("breakImgs", breakImgs)("sprites", sprites)("exitLimitNum", exitLimitNum);
        f("breakratio", breakratio)("manTimeCold", manTimeCold)("policeDelay", policeDelay);
        f("policeSpeed", policeSpeed);
        f.State("canWin", canWin)("exitIndex", exitIndex);
        f.State("policeShow", policeShow)("policeBegin", policeBegin);
    }
    void Start() override {
        // The one listener of the keys: it goes with the level, which answers no key once it is gone.
        SDKManager::RegisterLevelToolsEvent({this, &Level_319::SoundKeyListern});
        LanguageManager::ChangeFont(btnText);
        btnText->SetFontSize(kFontSize);
        btnText->SetText(
            LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide("level152_escape").question));
        pressBtn->onClick.Connect(this, [this] { PressBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        if (PlayPanelMaskImg) PlayPanelMaskImg->SetActive(true);
        lampImg->SetSprite(sprites.at(kLampOff));
        canWin = false;
        exitRatio = 1.f / static_cast<float>(exitLimitNum);
        exitIndex = 0;
        slider->SetValue(0);
        breakImgIndex = 0;
        timmer = 0;
        manAction = false;
        policeShow = policeBegin = false;
        // With no pictures of the wall no press is ever one's last.
        breakImgRatio = breakImgs.empty() ? 0 : exitLimitNum / static_cast<int>(breakImgs.size());
        toolImg->SetActive(false);
        BreakImgShow(0);
        Animate(policeMan).Kill();
        policeMan->SetPosition(startAn->Position());
        curDelay = policeDelay;
        breakOnce = false;
        noiseTran->SetActive(true);
        ShowMan(kIdle);
        policeTimmer = 0;
    }

    void BreakImgShow(int index) {
        for (int i = 0; i < std::ssize(breakImgs); ++i) breakImgs[i]->SetActive(i < index);
    }
    void ShowMan(Picture picture) {
        manImg->SetSprite(sprites.at(picture));
        manImg->SetNativeSize();
    }

    void SoundKeyListern(const std::string& key) {
        if (win || mask || key != "--") return;
        noiseTran->SetActive(false);
        canWin = true;
        Cue("quiet");
    }

    /// A button's click, which comes even while the level is locked.
    void PressBtnClick() {
        if (win || mask) return;
        manAction = true;
        ShowMan(kWorking);
        toolImg->SetActive(true);
        Cue("digging");
        timmer = 0;
        ++exitIndex;
        if (breakImgRatio > 0 && exitIndex % breakImgRatio == 0) BreakImgShow(++breakImgIndex);
        if (!breakOnce && breakratio * static_cast<float>(exitLimitNum) <= static_cast<float>(exitIndex)) {
            breakOnce = true;
            exitRatio *= kSlowdown;
            policeShow = true;
        } else if (!breakOnce && !policeBegin) {
            policeTimmer = 0;
            curDelay = Random::Float(1, 3);
            policeBegin = true;
        }
        slider->SetValue(slider->Value() + exitRatio);
        if (!win && canWin && slider->Value() >= 1) Solve(content);
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (canWin || win || mask) return;
        if (policeBegin && !policeShow) {
            policeTimmer += Time::kStep;
            if (policeTimmer >= curDelay) Patrol();
        }
        if (!manAction) return;
        if (policeShow) Caught();
        timmer += Time::kStep;
        if (timmer >= manTimeCold) {
            manAction = false;
            ShowMan(kIdle);
            toolImg->SetActive(false);
            Cue("resting");
        }
    }
    void Patrol() {
        Animate(policeMan).Kill();
        policeShow = true;
        Animate(policeMan).Move(endAn->Position(), policeSpeed).SetEase(Ease::Linear).OnComplete([this] {
            Animate(policeMan).Move(startAn->Position(), policeSpeed).SetEase(Ease::Linear).OnComplete([] {
                policeShow = policeBegin = false;
            });
        });
    }
    void Caught() {
        mask = true;
        Animate(policeMan).Kill();
        Animate(policeMan).Move(endAn->Position(), policeSpeed).SetEase(Ease::Linear);
        if (PlayPanelMaskImg) PlayPanelMaskImg->SetActive(false);
        lampImg->SetSprite(sprites.at(kLampLit));
        Cue("caught");
        Fail(content, {this, [this] { StartRoutine(WaitInit(kCaughtWait)); }});
    }
};
TRICKLET_COMPONENT(Level_319);

}  // namespace tricklet
