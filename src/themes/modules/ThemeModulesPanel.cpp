/*
 * Loads one themed module's home list beneath the panel's own node and holds it until told to let
 * go. Show leads to Load, and the catalog's answer goes to OnLoaded, which either ends the loading
 * screen or closes the panel, releases the module and opens the home screen. curLevelType_ records
 * what is held, so a hidden module that is shown again needs no second load.
 */
#include "themes/modules/ThemeModulesPanel.h"

#include "app/ui/UIManager.h"
#include "engine/assets/Catalog.h"
#include "framework/connector/KestrelConector.h"
#include "level/FirstScreen.h"
#include "themes/ThemeEvents.h"
#include "themes/ThemeManager.h"

namespace tricklet {
namespace {

constexpr int kAssetGroup = -997;

}  // namespace

TRICKLET_COMPONENT(ThemeModulesPanel);

void ThemeModulesPanel::Show(const Kestrel::Args& para) {
    const auto type = para.Get<LevelType>(0);
    // Read before the base class shows the panel, so that it tells how things stood beforehand.
    const bool wasShown = IsShown();
    UIPanelBase::Show(para);
    Kestrel::KestrelConector::I().HideBanner();
    ReportThemeEntered(type);
    if (!wasShown && type != curLevelType_) Load(type, para.Find<Callback<>>(1).value_or(Callback<>()));
}

void ThemeModulesPanel::Load(LevelType type, Callback<> callBack) {
    UIManager::I().ShowLoading();
    ThemeManager::I().ReleaseThemeModules(false);
    // Set before the request goes out, because the failure path in OnLoaded hands this type to the
    // release.
    curLevelType_ = type;
    const auto loaded = [this, callBack = std::move(callBack)](const Template& homeList) {
        OnLoaded(homeList, callBack);
    };
    Catalog::I().LoadAsset<Template>(kAssetGroup, std::string(ThemeOf(type).homeList), {this, loaded});
}

void ThemeModulesPanel::OnLoaded(const Template& homeList, Callback<> callBack) {
    Ref<Node> home;
    // home stays null when no template arrived and when no node came of it; both take the failure
    // path below.
    if (homeList) Guarded([&] { home = homeList.Instantiate(&GetNode()); });
    if (home) return UIManager::I().EndLoading(std::move(callBack));

    Close();
    Invoke(kRelease, {});
    OpenHomeScreen();
}

void ThemeModulesPanel::Invoke(int id, const Kestrel::Args&) {
    if (id != kRelease) return;
    Catalog::I().Release(kAssetGroup);
    // The exchange hands over the old type and leaves normal behind, so the next Show of that type
    // loads it again.
    ThemeManager::I().ReleaseThemeModules(&GetNode(), std::exchange(curLevelType_, LevelType::normal));
}

void ThemeModulesPanel::OnHide() {
    UIPanelBase::OnHide();
    ReportThemeLeft(curLevelType_);
}

}  // namespace tricklet
