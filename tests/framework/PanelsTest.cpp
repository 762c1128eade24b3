#include "framework/TestHost.h"
#include "framework/panels/StockPanels.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::Kestrel {
namespace {

/// Counts what happens to it. Shown with {true}, it hides itself as it refreshes.
class ProbePanel : public UIPanelBase {
public:
    enum class Query { Double = 6 };

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("takesBack", takesBack);
    }
    void Show(const Args& para) override {
        hidesItself = para.Find<bool>(0).value_or(false);
        UIPanelBase::Show(para);
    }
    void UpdatePanel() override {
        UIPanelBase::UpdatePanel();
        if (hidesItself) Close();
    }
    void UpdateText() override { ++refreshes; }
    void OnUpdate() override { ++updates; }
    bool Escape() override {
        ++backPresses;
        return takesBack;
    }
    Arg InvokeFunc(int id, const Args& objs) override {
        return Query(id) == Query::Double ? Arg(objs.Get<int>(0) * 2) : Arg();
    }

    bool takesBack = true, hidesItself = false;
    int refreshes = 0, updates = 0, backPresses = 0;
};
TRICKLET_COMPONENT(ProbePanel);

class ProbePopup : public PopupPanel {};
TRICKLET_COMPONENT(ProbePopup);
class ProbeScreen : public ScreenPanel {};
TRICKLET_COMPONENT(ProbeScreen);

class PanelsTest : public testing::Test {
protected:
    PanelsTest() {
        Define("Home", R"("PanelLayer": "bottom", "PanelLevel": "scene")");
        Define("Tab", R"("PanelLayer": "center", "PanelLevel": "toggle")");
        Define("A", R"("PanelLevel": "popup")");
        Define("B", "");
        Define("Toast", R"("PanelLayer": "overlay", "takesBack": false)");
        host.AddContent("UIPanel/Popup.prefab", R"({"use": "UI/Popup", "ProbePopup": {}})");
        host.AddContent("UIPanel/Screen.prefab", R"({"use": "UI/Screen", "ProbeScreen": {}})");
    }

    void Define(const std::string& name, const std::string& fields) {
        host.AddContent("UIPanel/" + name + ".prefab",
                        R"({"stretch": true, "ProbePanel": {)" + fields + "}}");
    }
    Ref<ProbePanel> Show(const std::string& name, const Args& args = {}) {
        return panels.ShowPanel(name, args).As<ProbePanel>();
    }
    Lines BackToFront() const {
        Lines names;
        for (const auto panel : panels.ShownPanels()) names.push_back(panel->PanelName());
        return names;
    }
    void PressBack() {
        Input::I().Press(Key::Back);
        host.Step();
        panels.OnUpdate();
    }

    TestHost host;
    UIPanelManager& panels = UIPanelManager::I();
};

TEST_F(PanelsTest, LayersComeFirstAndThenTheOrderOfShows) {
    for (const char* name : {"Toast", "A", "B", "Tab", "Home", "A"}) Show(name);
    EXPECT_EQ(BackToFront(), (Lines{"Home", "Tab", "B", "A", "Toast"}));
    EXPECT_EQ(panels.Find("Tab")->Size(), UIPanelManager::RealCanvasSize());

    panels.ShowPanel(PanelLayer::bottom, "Toast");
    EXPECT_EQ(BackToFront(), (Lines{"Home", "Toast", "Tab", "B", "A"}));
}

TEST_F(PanelsTest, ReportsFollowTheLevelAndRepeatedCalls) {
    const auto panel = Show("A");
    Show("A");
    panels.HidePanel("A");
    panels.HidePanel("A");
    EXPECT_EQ(host.Heard(), (Lines{"show A 3", "shown A", "show A 3", "hide A 3", "hidden A", "hidden A"}));
    EXPECT_EQ(panel->refreshes, 2);

    for (const char* name : {"Tab", "B"}) {
        Show(name);
        panels.HidePanel(name);
    }
    EXPECT_EQ(host.Heard(), (Lines{"show Tab 2", "shown Tab", "hidden Tab", "shown B", "hidden B"}));
}

TEST_F(PanelsTest, APanelThatHidesAsItRefreshesIsNeverReportedShown) {
    const auto panel = Show("A", {true});
    EXPECT_EQ(host.Heard(), (Lines{"show A 3", "hide A 3", "hidden A"}));
    EXPECT_FALSE(panel->IsShown());

    Show("A");
    host.Step(2);
    EXPECT_EQ(host.Heard(), (Lines{"show A 3", "shown A"}));
    EXPECT_GT(panel->updates, 0);
}

TEST_F(PanelsTest, TheBackKeyGoesToTheLatestPanelThatWantsIt) {
    Show("B");
    Show("Home");
    const auto popup = Show("A"), toast = Show("Toast");
    PressBack();
    EXPECT_EQ(toast->backPresses, 1);
    EXPECT_EQ(popup->backPresses, 1);
    EXPECT_FALSE(panels.CanEscape());
    EXPECT_EQ(panels.PanelStack(), (Lines{"Home", "A"}));

    panels.HidePanel("A", true);
    panels.HidePanel("Home");
    PressBack();
    EXPECT_TRUE(panels.CanEscape());
}

TEST_F(PanelsTest, AHiddenPanelNeverTakesTheBackKey) {
    const auto home = Show("Home"), popup = Show("A");
    Show("A");
    panels.HidePanel("A");
    ASSERT_EQ(panels.PanelStack(), (Lines{"Home", "A"}));
    PressBack();
    EXPECT_EQ(popup->backPresses, 0);
    EXPECT_EQ(home->backPresses, 1);
}

TEST_F(PanelsTest, PopWindowsWaitForEachOther) {
    for (const char* name : {"A", "B", "Tab"}) {
        panels.SetPopWindow(name);
        panels.EnqueuePanelPop(name);
    }
    EXPECT_EQ(BackToFront(), Lines{"A"});
    panels.HidePanel("A");
    EXPECT_EQ(BackToFront(), Lines{"B"});
    panels.HidePanel("B", true);
    EXPECT_EQ(BackToFront(), Lines{"Tab"});
    EXPECT_TRUE(panels.PopQueueIsClear());
}

TEST_F(PanelsTest, APanelAnswersUntilAHideDestroysIt) {
    const auto ask = [&] {
        return panels.NotificationFunc("A", ProbePanel::Query::Double, {21}).Find<int>();
    };
    EXPECT_EQ(ask(), std::nullopt);
    const auto first = Show("A");
    panels.HidePanel("A");
    EXPECT_EQ(ask(), 42);
    EXPECT_EQ(Show("A"), first);

    panels.HidePanel("A", true);
    EXPECT_EQ(ask(), std::nullopt);
    const auto second = Show("A");
    host.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->refreshes, 1);
    EXPECT_THROW(Show("Nothing"), Error);
}

TEST_F(PanelsTest, ALanguageChangeRefreshesOnlyActivePanels) {
    const auto shown = Show("A"), hidden = Show("B");
    panels.HidePanel("B");
    HostSDK::I18n::Instance().OnLanguageChanged(HostSDK::HostSDKConfigures(true));
    EXPECT_EQ(shown->refreshes, 2);
    EXPECT_EQ(hidden->refreshes, 1);
}

TEST_F(PanelsTest, APopupGrowsAndItsCloseButtonHidesIt) {
    const auto popup = panels.ShowPanel("Popup");
    const auto card = popup->GetNode().Find("card");
    EXPECT_FLOAT_EQ(card->Scale().x, 0.3f);
    EXPECT_TRUE(popup->IsAnimating());
    host.Wait(0.35f);
    EXPECT_FLOAT_EQ(card->Scale().x, 1);
    EXPECT_FALSE(popup->IsAnimating());

    host.Tap(card->Find("close")->Position());
    EXPECT_FALSE(panels.CheckPanelShow("Popup"));
}

TEST_F(PanelsTest, AScreenSlidesOutAndAShowMeanwhileKeepsIt) {
    const auto page = panels.ShowPanel("Screen")->GetNode().Find("page");
    EXPECT_FLOAT_EQ(page->AnchoredPosition().x, -1080);
    host.Wait(0.35f);
    PressBack();
    host.Wait(0.1f);
    EXPECT_TRUE(panels.CheckPanelShow("Screen"));
    EXPECT_LT(page->AnchoredPosition().x, 0);

    panels.ShowPanel("Screen");
    host.Wait(0.5f);
    EXPECT_TRUE(panels.CheckPanelShow("Screen"));
    EXPECT_FLOAT_EQ(page->AnchoredPosition().x, 0);

    panels.HidePanel("Screen", true);
    host.Wait(0.5f);
    EXPECT_FALSE(page);
}

TEST_F(PanelsTest, AModuleSuppliesItsOwnPanelsUntilItIsRemoved) {
    struct Source : IPanelExtend {
        Template GetPanelObject(const std::string&) override { return Template::Load("UIPanel/B"); }
        void Clear() override { ++clears; }
        int clears = 0;
    };
    const auto source = std::make_shared<Source>();
    KestrelConector::I().AddPanelExtend(5, source);
    EXPECT_EQ(panels.ShowPanel(5, "Guest")->PanelName(), "Guest");

    KestrelConector::I().RemovePanelExtend(5);
    KestrelConector::I().RemovePanelExtend(5);
    EXPECT_EQ(source->clears, 1);
    EXPECT_THROW(panels.ShowPanel(5, "Other"), Error);
}

TEST(SafeArea, InsetsAreInCanvasUnits) {
    struct Notched : Device {
        Insets SafeAreaInsets() const override { return {.top = 50}; }
    } device;
    const TestHost host({.screenSize = {540, 960}, .device = &device});
    EXPECT_FLOAT_EQ(UIPanelManager::I().GetSafeAreaTop(), 100 - 28);
    EXPECT_FLOAT_EQ(UIPanelManager::I().GetSafeAreaBottom(), -1);
}

TEST(Arguments, AreReadAsTheirKindOrSayWhatTheyAre) {
    const Args args{"fool", PanelLevel::popup, 0.5, std::optional<int>(), false};
    EXPECT_EQ(args.Get<std::string>(0), "fool");
    EXPECT_EQ(args.Get<int>(1), 3);
    EXPECT_EQ(args.Get<float>(2), 0.5f);
    EXPECT_FALSE(args[3].HasValue());
    EXPECT_EQ(args.Find<int>(4), std::nullopt);
    EXPECT_EQ(args.Find<bool>(9), std::nullopt);
    EXPECT_THAT([&] { args.Get<int>(0); },
                testing::ThrowsMessage<Error>(testing::StrEq("argument 0 should be int but is text")));
}

}  // namespace
}  // namespace tricklet::Kestrel
