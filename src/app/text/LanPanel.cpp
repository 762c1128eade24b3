/*
 * Builds one row for each language that the SDK displays and switches the game's language when a
 * row is tapped. Initialized creates the rows and keeps them in lanOptions_; UpdatePanel then only
 * recolours, ticks and reorders them. A choice goes through LanguageManager, after which the panel
 * closes.
 */
#include "app/text/LanPanel.h"

#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {
namespace {

using HostSDK::I18n;
using HostSDK::SystemLanguageExtend;

/// From the top of the safe area.
constexpr float kListDrop = 400;
constexpr float kTitleMargin = 130;

}  // namespace

TRICKLET_COMPONENT(LanOption);
TRICKLET_COMPONENT(LanPanel);

void LanPanel::Bind(Fields& f) {
    ScreenPanel::Bind(f);
    f("lanOpObj", lanOpObj)("_BackGameBtn", backGameBtn)("titleImg", titleImg)("titleText", titleText);
    f("scrollRect", scrollRect)("optionContent", optionContent)("topContent", topContent);
    f("oriCol", oriCol)("selCol", selCol);
}

void LanPanel::Initialized() {
    for (const auto& entry : I18n::Instance().CurrentHolder().DisplayLanguages()) {
        const SystemLanguageExtend language = entry.first;
        const Ref<LanOption> option = lanOpObj.Instantiate<LanOption>(optionContent);
        option->GetNode().SetName(std::string(language.Name()));
        option->UpdateText(std::string(language.LocalName()));
        // The language is captured by value because the loop's variable is gone when a tap comes.
        option->OnClick().Connect(this, [this, language] { Choose(language); });
        lanOptions_[language] = option;
    }
}

void LanPanel::InitLayout() {
    ScreenPanel::InitLayout();
    FitToSafeArea(topContent, scrollRect->Viewport(), kListDrop);
}

void LanPanel::UpdatePanel() {
    ScreenPanel::UpdatePanel();
    for (const auto& [language, option] : lanOptions_) {
        // Rows are keyed by the SDK's language, so hant and tw, which share one there, tick the
        // same row.
        const bool current = language == I18n::Instance().CurrentLanguageExtend();
        option->UpdateCol(current ? selCol : oriCol);
        option->SetTicked(current);
        // Rows moved earlier are not put back: after a showing with French current, one with
        // German lists German, then French.
        if (current) option->GetNode().SendToBack();
    }
    Layouts::Rebuild(optionContent);
    scrollRect->ScrollToTop();
}

void LanPanel::UpdateText() {
    titleText->SetText(GameText("lan_Title"));
    titleImg->SetWidth(titleText->PreferredSize().x + kTitleMargin);
}

void LanPanel::Dismiss() {
    AudioManager::PlayBtnClick();
    Close();
}

void LanPanel::Choose(SystemLanguageExtend language) {
    // A tap that arrives when the panel no longer shows must not switch the language.
    if (!IsShown()) return;
    LanguageManager::I().ChangeCurLan(LanguageManager::LanguageExtendToLanEnum(language));
    Close();
}

}  // namespace tricklet
