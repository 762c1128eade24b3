#include <fmt/format.h>

#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The volume keys grow and shrink `targetTran` by half a step within [`minScale`, `maxScale`]. From
/// `showScale` on, its guide line `guiText` ends in the small digits of the code, and once they have been
/// seen typing `WinResult` on the pad `operateNum` wins, however small it has become since. `passGuide` is a
/// second line of the scene.
class Level_250 : public Puzzle {
    static constexpr float kStep = 0.5f;
    static constexpr std::string_view passStr = "{0}...", winStr = "{0}<size=15> 9 6 5</size>";
    static constexpr std::string_view arPassStr = "...{0}", arWinStr = "<size=15>9 6 5 </size>{0}";

    Ref<NumInput_Nine> operateNum;
    Ref<Text> guiText, passGuide;
    Ref<Node> targetTran;
    std::string WinResult;
    float minScale = 1, maxScale = 2.5f, showScale = 2;

    /// The digits have been shown.
    bool canWin = false;
    /// Zero until recorded.
    Vec2 oriScale;
    std::string guideStr;

    void Bind(Fields& f) override {
        f("operateNum", operateNum)("guiText", guiText)("passGuide", passGuide)("targetTran", targetTran);
        f("WinResult", WinResult)("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("canWin", canWin);
    }
    void Start() override {
        operateNum->OkCallBack.Connect(this, [this](const std::string& typed) { OkBtnClick(typed); });
        // The one listener of the keys: it goes with the level, which answers no key once it is gone.
        SDKManager::RegisterLevelToolsEvent({this, &Level_250::SoundKeyListern});
        LanguageManager::ChangeFont(guiText);
        LanguageManager::ChangeFont(passGuide);
        // This line of the scene keeps the name that its text has always had.
        passGuide->SetText(
            LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide("level_249_guide").question));
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        if (oriScale == Vec2{}) oriScale = targetTran->Scale();
        targetTran->SetScale(oriScale);
        guideStr = LanguageManager::I().GetLevelGuide("level_250_guide").question;
        ShowGuide(false);
        clearNum();
    }

    void ShowGuide(bool digits) {
        const bool arabic = LanguageManager::I().IsArabic();
        const std::string_view form = arabic ? (digits ? arWinStr : arPassStr) : (digits ? winStr : passStr);
        const std::string guide = arabic ? LanguageManager::LanArabicFixer(guideStr) : guideStr;
        guiText->SetText(fmt::format(fmt::runtime(form), guide));
    }

    void SoundKeyListern(const std::string& key) {
        if (win || mask) return;
        if (key == "++") {
            scaleTarget(kStep);
        } else if (key == "--") {
            scaleTarget(-kStep);
        }
    }
    void scaleTarget(float step) {
        const float scale = Pinch(targetTran, step, minScale, maxScale);
        const bool shown = scale >= showScale;
        canWin = canWin || shown;
        ShowGuide(shown);
        Cue(shown ? "loud" : "quiet");
    }

    void OkBtnClick(const std::string& typed) {
        if (win || mask) return;
        if (typed == WinResult && canWin) {
            Solve(content);
        } else {
            Fail(content, {this, &Level_250::clearNum});
        }
    }
    void clearNum() { operateNum->ClearNum(); }
};
TRICKLET_COMPONENT(Level_250);

}  // namespace tricklet
