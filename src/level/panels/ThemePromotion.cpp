#include "level/panels/ThemePromotion.h"

#include "app/plugins/Themes.h"
#include "app/progress/UserDataManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {
namespace {

using HostSDK::I18n;

constexpr float HEIGHT_DEC_LOCK = 230, HEIGHT_DEC_OPEN = 190;
/// Even no progress shows the bar's round end.
constexpr float FILL_MIN = 0.09f, FILL_MAX = 1;

}  // namespace

TRICKLET_COMPONENT(ThemePromotion);

void ThemePromotion::Bind(Fields& f) {
    f("decObj_lock", locked_)("themeHeadImg1", lockedHead_)("decText1", lockedText_);
    f("decObj_open", open_)("themeHeadImg2", openHead_)("decText2", openText_);
    f("fillImg", fill_)("fillValueText", fillValueText_)("themeSps", themeSps_);
}

void ThemePromotion::Show(const std::optional<PromotedTheme>& theme) {
    SetActive(theme.has_value());
    if (!theme) return;
    themeName_ = theme->name;
    const LevelType type = Utils::ToLevelType(theme->name);
    const int pair = type == LevelType::spotwise ? 4 : type == LevelType::casino ? 2 : 0;
    lockedHead_->SetSprite(themeSps_.at(pair));
    openHead_->SetSprite(themeSps_.at(pair + 1));

    const bool open = IThemeManager::I().GetThemeIsOpen(type);
    open_->SetActive(open);
    locked_->SetActive(!open);
    GetNode().SetHeight(open ? HEIGHT_DEC_OPEN : HEIGHT_DEC_LOCK);
    if (open) {
        openText_->SetText(
            I18n::GetText(type == LevelType::spotwise ? "Theme_title_find" : "Theme_title_detective"));
    } else {
        ShowProgress(theme->limitValue);
    }
}

void ThemePromotion::ShowProgress(int levelsNeeded) {
    const int solved = UserDataManager::I().GetUserData().TallestCompletedLvNormal();
    const float share =
        solved >= levelsNeeded ? 1 : static_cast<float>(solved) / static_cast<float>(levelsNeeded);
    fill_->SetAnchors({0, 0}, {Lerp(FILL_MIN, FILL_MAX, share), 1});
    fillValueText_->SetText(fmt::format("{}/{}", solved, levelsNeeded));
    lockedText_->SetText(I18n::GetFormattedText("Theme_limitWithLv2", levelsNeeded - solved));
}

}  // namespace tricklet
