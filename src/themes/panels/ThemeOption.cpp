/*
 * Draws one entry of the theme list and decides what a tap on it does. Init stores the config and
 * the callback and sets what stays fixed, then UpdateUnlock sets what depends on the theme being
 * open; the list can call the latter again by itself. An open theme goes to the callback, a locked
 * one to its guide panel. The tap theme shows two figures in place of the button.
 */
#include "themes/panels/ThemeOption.h"

#include "app/text/LanguageManager.h"
#include "engine/Device.h"
#include "engine/draw/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"
#include "themes/ThemeManager.h"
#include "themes/modules/StandaloneModes.h"
#include "themes/panels/ThemeLogo.h"
#include "themes/panels/UnlockGauge.h"

namespace tricklet {

TRICKLET_COMPONENT(ThemeOption);

// Both figures grow evenly from midnight and are cut down to whole numbers. At noon, 720 minutes
// at rate 1 give 720 * 45 = 32400 tried and 647 won, not 648, because 0.9f lies slightly under
// 0.9.
PlayerCounts PlayerCounts::At(std::chrono::milliseconds sinceMidnight, float rate) {
    const double minutes = std::chrono::duration<double, std::ratio<60>>(sinceMidnight).count();
    return {static_cast<int>(minutes * 1.5 * 3 * rate * 10), static_cast<int>(minutes * 0.9f * rate)};
}

void ThemeOption::Bind(Fields& f) {
    f("logImg", logImg)("titleText", titleText)("okBtn", okBtn)("sliderObj", sliderObj)("lockObj", lockObj);
    f("completedMark", completedMark)("newMark", newMark)("redMark", redMark);
    f("hbCon", hbCon)("hbTitle1", hbTitle1)("hbTitle2", hbTitle2);
    f.Handler("BtnClick", [this] { BtnClick(); });
}

void ThemeOption::Init(ThemeConfig config, Callback<LevelType> enter) {
    // The cell holds its own copy, so a later UpdateUnlock or tap does not depend on the caller's
    // config.
    curConfig_ = std::move(config);
    btnCall_ = std::move(enter);
    GetNode().SetName(curConfig_.name);

    const ThemeInfo& theme = ThemeOf(curConfig_.Type());
    const bool completed = ThemeManager::I().GetThemeCompleted(theme.type);
    logImg->Show(theme.type);
    titleText->SetText(theme.title.Get());
    completedMark->SetActive(completed);
    newMark->SetActive(theme.newMark && !completed);
    UpdateUnlock();
}

void ThemeOption::UpdateUnlock() {
    const LevelType type = curConfig_.Type();
    // Opening comes before the question below, so a theme just reached appears unlocked in this
    // same pass.
    if (curConfig_.IsReached()) ThemeManager::I().ThemeLevelOpen(type);
    const bool open = ThemeManager::I().GetThemeIsOpen(type);

    lockObj->SetActive(!open);
    // Null hides the gauge, so an open theme no longer shows a condition.
    sliderObj->ShowCondition(open ? nullptr : &curConfig_, GameText("theme_list_Guide_unlock"));
    redMark->SetActive(open && ThemeManager::HasRedMark(type));
    // An open theme has either the button or the figures, and a locked one has neither.
    okBtn->SetActive(open && type != LevelType::tap);
    hbCon->SetActive(open && type == LevelType::tap);
    if (hbCon->IsActiveSelf()) ShowPlayerCounts();
}

void ThemeOption::ShowPlayerCounts() {
    using HostSDK::I18n;
    const LocalTime now = Device::I().Now();
    // Rounding the local time down to whole days gives midnight; at 14:30 the difference is 14.5
    // hours.
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    const PlayerCounts counts = PlayerCounts::At(sinceMidnight, ICardGame::I().TodayPeopleRate());
    const std::string won = fmt::format("<size=60><color=#FFA700>{}</color></size>", counts.won);
    hbTitle1->SetText(I18n::GetFormattedText("Hb_option_title", fmt::format("<b>{}</b>", counts.tried)));
    hbTitle2->SetText(I18n::GetFormattedText("Hb_option_title2", won));
}

void ThemeOption::BtnClick() {
    const LevelType type = curConfig_.Type();
    // Asked afresh at the tap, since the theme may have been opened after the cell was last drawn.
    if (ThemeManager::I().GetThemeIsOpen(type)) {
        btnCall_(type);
    } else {
        Kestrel::UIPanelManager::I().ShowPanel("ThemeGuidePanel", {type});
    }
}

}  // namespace tricklet
