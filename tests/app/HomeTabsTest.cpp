#include "app/MainSubType.h"
#include "app/config/ABTestManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/RedMarkManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

struct BothModes : IThemeManager {
    bool HasTheme(std::string_view) override { return true; }
    bool GetThemeIsOpen(LevelType) override { return true; }
};

// Keeps entering and leaving in a single list, so a test can check their order as well as their
// number.
struct ModuleLog : IExThemeSceneManager {
    void Play(LevelType theme, Callback<>) override { calls.emplace_back(NameOf(theme)); }
    void Hide() override { calls.emplace_back("hide"); }

    std::vector<std::string> calls;
};

class HomeTabs : public TestGame {
protected:
    void SetUp() override {
        Boot();
        IThemeManager::Install(Shared<BothModes>());
        IExThemeSceneManager::Install(Shared<ModuleLog>());
        // The start opens the play panel, which is put away before the home screen is shown.
        Panels().HidePanel("PlayPanel");
    }

    void ShowHome(MainSubType tab = MainSubType::listNormal) {
        Panels().ShowPanel("MainPanel", {tab});
        Wait(1);
    }
    static Ref<Node> Part(std::string_view path) { return Panels().Find("MainPanel")->GetNode().Find(path); }
    void TapTab(std::string_view name) { engine->Tap(Part(name)->Position()); }
    static const std::vector<std::string>& Calls() { return Shared<ModuleLog>().calls; }
};

TEST_F(HomeTabs, ATabReplacesTheLastOneAndLosesItsDot) {
    RedMarkManager::I().GetRedMarkData().detective = RedMarkData::kNew;
    ShowHome();
    EXPECT_TRUE(Part("detective/dot")->IsActive());

    TapTab("detective");
    // A tap on the tab already open must not enter the module again, so the log holds "detective"
    // once.
    TapTab("detective");
    EXPECT_FALSE(Panels().CheckPanelShow("LevelPanel"));
    EXPECT_FALSE(Part("detective/dot")->IsActive());
    EXPECT_EQ(RedMarkManager::I().GetRedMarkData().detective, RedMarkData::kVisited);

    TapTab("spotwise");
    TapTab("levels");
    // Moving from one mode to the other hides the first before the second plays.
    EXPECT_THAT(Calls(), testing::ElementsAre("detective", "hide", "spotwise", "hide"));
    EXPECT_TRUE(Panels().CheckPanelShow("LevelPanel"));
}

TEST_F(HomeTabs, HidingCanLeaveTheModuleAndTheNextShowEntersItAgain) {
    ShowHome(MainSubType::extension);
    Panels().Notification("MainPanel", MainNotice::ShowListAgain);
    // With false the panel goes away but the module is not told to hide. The later notice without
    // an argument does hide it, which gives the single "hide" in the log.
    Panels().Notification("MainPanel", MainNotice::Hide, {false});
    EXPECT_FALSE(Panels().CheckPanelShow("MainPanel"));

    ShowHome(MainSubType::extension);
    Panels().Notification("MainPanel", MainNotice::Hide);
    EXPECT_THAT(Calls(), testing::ElementsAre("detective", "detective", "hide"));
}

TEST_F(HomeTabs, OnlyGroupBHasTheSpotwiseTab) {
    // The group is changed after Boot and before the panel is shown. The mode itself is still
    // reported as open, so only the group can remove the tab.
    ABTestManager::I().spotwise = ABType_SW::A;
    ShowHome();
    EXPECT_FALSE(Part("spotwise")->IsActive());
}

}  // namespace
}  // namespace tricklet
