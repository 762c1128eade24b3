#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/UIPanelManager.h"
#include "themes/ThemeManager.h"
#include "themes/panels/PooledCells.h"
#include "themes/panels/ThemeOption.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

/// The room for the home screen's header, and for its tab bar.
constexpr float kBarRoom = 188;
/// The wallet's command when another video has been watched.
constexpr int kRecheck = 1;

/// The home screen's theme tab.
class ThemeListPanel : public Kestrel::UIPanelBase {
    Ref<ScrollView> ScrollRect;
    Ref<Node> topBgRect, tempTran;
    PooledCells<ThemeOption> options;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("ScrollRect", ScrollRect)("topBgRect", topBgRect)("tempTran", tempTran)("optionPrefab", options);
    }

    void InitLayout() override {
        UIPanelBase::InitLayout();
        ScrollRect->Viewport()->Stretch(
            {.bottom = kBarRoom, .top = kBarRoom + UIPanelManager::I().GetSafeAreaTop()});
        topBgRect->SetScale(UIPanelManager::RealCanvasSize().x / UIPanelManager::StandardSize.x);
    }

    /// The language decides which themes there are, and not only their words.
    void UpdateText() override {
        options.Clear(tempTran);
        ThemeManager& themes = ThemeManager::I();
        for (const ThemeConfig& theme : themes.GetThemeConfigs()) {
            options.Add(ScrollRect->Content())->Init(theme, {&themes, &ThemeManager::GotoTheme});
        }
        Layouts::Rebuild(ScrollRect->Content());
        ScrollRect->ScrollToTop();
    }

    void Invoke(int id, const Kestrel::Args&) override {
        if (id != kRecheck || !IsActive()) return;
        for (const Ref<ThemeOption> option : options.Shown()) option->UpdateUnlock();
    }
};

}  // namespace

TRICKLET_COMPONENT(ThemeListPanel);

}  // namespace tricklet
