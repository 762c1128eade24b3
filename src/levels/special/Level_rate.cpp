#include "app/config/OnlineParamManager.h"
#include "app/text/LanguageManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Tap the right score. The rating pop-up comes before the win screen, where the native side has ratings.
class Level_rate : public ChoicePuzzle {
    static constexpr std::array points{10, 20, 50, 80};

    /// The last one is for full marks.
    std::vector<Ref<Text>> pointTexts;

    void Bind(Fields& f) override {
        ChoicePuzzle::Bind(f);
        f("pointTexts", pointTexts);
    }
    void Start() override {
        for (std::size_t i = 0; i + 1 < pointTexts.size(); ++i) {
            pointTexts[i]->SetText(fmt::format(fmt::runtime(GameText("rate_point")), points.at(i)));
        }
        pointTexts.back()->SetText(GameText("rate_fullpoint"));
    }
    void OnClick(Ref<OperateCell>) override {
        if (target) target == result ? SolveThen(target, {this, &Level_rate::ShowAction}) : Fail(target);
    }

    void ShowAction() {
        if (!OnlineParamManager::I().Enable(ESettingMenu::Rate)) return Win();
        LevelManager::I().UnLockLevel();
        LevelManager::I().LevelCompleted(false);
        WinAdJust({this, [] { Kestrel::UIPanelManager::I().ShowPanel("RatePanel"); }});
    }
};
TRICKLET_COMPONENT(Level_rate);

}  // namespace tricklet
