/*
 * Carries the traffic between one mode and the application. Init takes over the language and
 * subscribes to language changes and to messages. From then on incoming messages leave as signals
 * for the mode's screens, while panel reports go out as messages under flagged names. Destory ends
 * both subscriptions.
 */
#include "modes/template/module/GlobalManager.h"

#include "engine/input/Input.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Modes {

using namespace Kestrel_Const;

void GlobalManager::Init() {
    SwitchLanguage(Connector().CurLanguage().Name());
    Connector().RegisterLanguageChanged({this, &GlobalManager::OnLanguageChanged});
    Connector().RegisterMessageListerner({this, config_.type});
}

void GlobalManager::Destory() {
    Connector().UnRegisterLanguageChanged(this);
    // The same receiver and type as in Init.
    Connector().UnRegisterMessageListerner({this, config_.type});
}

std::string GlobalManager::Flagged(std::string_view name) const {
    return fmt::format("{}_{}", config_.FLAG, name);
}

void GlobalManager::ReportPanelShown(std::string_view name, Kestrel::PanelLevel level) {
    SendMessage(DEPTH_PANEL_SHOW, {Flagged(name), level});
}

void GlobalManager::ReportPanelHidden(std::string_view name, Kestrel::PanelLevel level) {
    SendMessage(DEPTH_PANEL_HIDE, {Flagged(name), level});
}

// CanEscape is asked only in a step in which the key went down.
bool GlobalManager::WasBackPressed() { return Input::I().WasPressed(Key::Back) && Connector().CanEscape(); }

float GlobalManager::GetBannerHeight() {
    return Connector().GetBannerHeight() + Kestrel::UIPanelManager::I().GetSafeAreaBottom();
}

float GlobalManager::GetSafeAreaTop() { return Kestrel::UIPanelManager::I().GetSafeAreaTop(); }

// An id that is not listed here is dropped without a signal.
void GlobalManager::OnMessageReceived(int messageID, const Kestrel::Args& objs) {
    switch (messageID) {
        case TIPS_REFRESH: return onTipsCallbacks();
        case THEME_LEVEL_ENTER: return onLevelResets(objs.Get<int>(0));
        case SHOP_INVOKE: return onShopAdRewardCallbacks(objs.Get<int>(0));
    }
}

void GlobalManager::SwitchLanguage(std::string_view langName) {
    // Stored before the signal, so that a listener that reads curLang already finds the new
    // language.
    build_.curLang = Lang::FromHostName(langName);
    onLangCallbacks(build_.curLang);
}

void GlobalManager::OnLanguageChanged(const HostSDK::IConfigures& configures) {
    SwitchLanguage(configures.CurrentLanguage().Name());
}

}  // namespace tricklet::Modes
