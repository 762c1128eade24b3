/*
 * Holds the fixed facts about each theme in one constant table and answers questions from it. Rows
 * are found by level type, and a type without a row gets an empty one instead of an error. Callers
 * can therefore read a key, route or red mark directly and treat an empty value as "has none".
 * Texts are resolved only when asked for, and HasLevels uses the route to decide where a theme's
 * content has to be looked for.
 */
#include "themes/ThemeTable.h"

#include "app/text/LanguageManager.h"
#include "engine/assets/Content.h"
#include "level/LevelManager.h"
#include "sdk/i18n/I18n.h"
#include "themes/modules/StandaloneModes.h"

namespace tricklet {
namespace {

// These helpers only tag a string with its source. The lookup waits until ThemeText::Get, which
// lets the table be a compile-time constant while the text is fetched at the time of the call.
constexpr ThemeText Fixed(std::string_view text) { return {ThemeText::Source::Fixed, text}; }
constexpr ThemeText Game(std::string_view key) { return {ThemeText::Source::Game, key}; }
constexpr ThemeText Sdk(std::string_view key) { return {ThemeText::Source::Sdk, key}; }

// Every field keeps its default: route None, empty keys and no red mark. It has static storage, so
// ThemeOf can hand out a reference to it.
constexpr ThemeInfo kNoTheme;
// Fields must be named in the order ThemeInfo declares them, and those left out keep their
// defaults. The keys go by position: open, completed, reward, entered. A shorter list leaves the
// rest empty, so xmas has no entered flag, while detective needs the "" in third place to have an
// entered key but no reward. A key names a value in players' saves, so changing one loses that
// flag. Each type should have one row, as the lookup stops at the first match.
constexpr ThemeInfo kThemes[] = {
    {.type = LevelType::xmas,
     .route = ThemeRoute::LevelGrid,
     .keys = {"XmasIsOpen", "XmasCompleted", "XmasIsReward"},
     .redMark = &RedMarkData::xmas,
     .title = Game("xmas_list_newGuide"),
     .guideTitle = Game("xmas_listGuide"),
     .winGuide = Game("xmas_winGuide"),
     .logo = "Themes/Logos/xmas.prefab",
     .background = Color::Hex(0xE4F5D0),
     .firstVisitEvent = "Level_open_Christmas1"},
    {.type = LevelType::health,
     .route = ThemeRoute::LevelGrid,
     .keys = {"HealthIsOpen", "HealthIsCompleted", "HealthIsRewardKey"},
     .redMark = &RedMarkData::health,
     .title = Game("health_guide"),
     .winGuide = Game("health_winGuide"),
     .logo = "Themes/Logos/health.prefab",
     .background = Color::Hex(0xE4F5D0)},
    {.type = LevelType::game99,
     .route = ThemeRoute::LevelGrid,
     .keys = {"Game99IsOpen", "Game99Completed", "Game99IsReward"},
     .redMark = &RedMarkData::game99,
     .title = Game("game99_guide"),
     .winGuide = Game("game99_winGuide"),
     .logo = "Themes/Logos/game99.prefab",
     .background = Color::Hex(0xFFF1B8),
     .firstVisitEvent = "Level_open_Quick"},
    {.type = LevelType::fleeOut,
     .route = ThemeRoute::LevelGrid,
     .keys = {"FleeOutIsOpen", "FleeOutCompleted", "FleeOutIsReward"},
     .redMark = &RedMarkData::fleeOut,
     .title = Game("fleeOut_guide"),
     .winGuide = Game("fleeOut_winGuide"),
     .logo = "Themes/Logos/fleeOut.prefab",
     .background = Color::Hex(0xF3EEF8),
     .firstVisitEvent = "Level_open_Room"},
    {.type = LevelType::xmas2020,
     .route = ThemeRoute::LevelGrid,
     .keys = {"Xmas2020IsOpen", "Xmas2020Completed", "Xmas2020IsReward"},
     .redMark = &RedMarkData::xmas2020,
     .title = Game("xmas2020_list_newGuide"),
     .logo = "Themes/Logos/xmas2020.prefab",
     .background = Color::Hex(0xD9F1FC),
     .firstVisitEvent = "Level_open_Christmas2"},
    {.type = LevelType::fool,
     .route = ThemeRoute::Module,
     .keys = {"FoolIsOpen", "FoolCompleted", "FoolIsReward"},
     .redMark = &RedMarkData::fool,
     .title = Sdk("Theme_title_fool"),
     .winGuide = Sdk("Theme_winGuide_fool"),
     .logo = "Themes/Logos/fool.prefab",
     .homeList = "Assets/Fool/Prefabs/home/home_list.prefab"},
    {.type = LevelType::mom,
     .route = ThemeRoute::Module,
     .keys = {"MomIsOpen", "MomCompleted", "MomIsReward"},
     .redMark = &RedMarkData::mom,
     .title = Sdk("Theme_title_mom"),
     .winGuide = Sdk("Theme_winGuide_mom"),
     .logo = "Themes/Logos/mom.prefab",
     .homeList = "Assets/Mom/Prefabs/home/home_list.prefab"},
    {.type = LevelType::storm,
     .route = ThemeRoute::Module,
     .keys = {"StormIsOpen", "StormCompleted", "StormIsReward"},
     .redMark = &RedMarkData::storm,
     .title = Sdk("Theme_title_storm"),
     .logo = "Themes/Logos/storm.prefab",
     .homeList = "Assets/Storm/Prefabs/home/home_list.prefab"},
    {.type = LevelType::detective,
     .route = ThemeRoute::TabModule,
     .keys = {"DetectiveIsOpen", "DetectiveCompleted", "", "DetectiveEnter"},
     .redMark = &RedMarkData::detective,
     .title = Sdk("Theme_title_detective"),
     .logo = "Themes/Logos/detective.prefab",
     .homeList = "Assets/Del/Prefabs/home/home_list.prefab"},
    {.type = LevelType::casino,
     .route = ThemeRoute::None,
     .keys = {"CasinoIsOpen", "", "", "CasinoEnter"},
     .redMark = &RedMarkData::casino,
     .logo = "Themes/Logos/casino.prefab"},
    {.type = LevelType::tap,
     .route = ThemeRoute::CardGame,
     .keys = {"herdBehaviorIsOpen", "herdBehaviorCompleted", "herdBehaviorIsReward"},
     .redMark = &RedMarkData::herdBehavior,
     .title = Fixed("Tap Tap Tap"),
     .logo = "Themes/Logos/tap.prefab",
     .newMark = true},
    {.type = LevelType::spotwise,
     .route = ThemeRoute::FindMode,
     .keys = {"spotwiseIsOpen", "spotwiseCompleted", "spotwiseIsReward", "SpotwiseEnter"},
     .redMark = &RedMarkData::spotwise,
     .title = Sdk("Theme_title_find"),
     .logo = "Themes/Logos/spotwise.prefab",
     .background = Color::Hex(0xE4F5D0),
     .newMark = true},
    {.type = LevelType::springFestival,
     .route = ThemeRoute::LevelGrid,
     .keys = {"SpringFestivalIsOpen", "SFCompleted", "SFIsReward"},
     .redMark = &RedMarkData::springFestival,
     .title = Sdk("Home_title"),
     .logo = "Themes/Logos/springFestival.prefab",
     .background = Color::Hex(0xFFD3C4),
     .newMark = true},
};

}  // namespace

// A text that a row leaves out has source Fixed and an empty key, so it comes back as an empty
// string and no table is asked. A Fixed key is itself the text, as with "Tap Tap Tap".
std::string ThemeText::Get() const {
    if (source == Source::Game) return GameText(key);
    if (source == Source::Sdk) return HostSDK::I18n::GetText(std::string(key));
    return std::string(key);
}

// The span views the static table, so it stays valid and lists the rows in the order written
// above.
std::span<const ThemeInfo> AllThemes() { return kThemes; }

// Never fails, and the reference stays valid for the whole run, because both the table and the
// empty row are static. LevelType::normal has no row and gets the empty one.
const ThemeInfo& ThemeOf(LevelType type) {
    const auto found = std::ranges::find(kThemes, type, &ThemeInfo::type);
    return found == std::end(kThemes) ? kNoTheme : *found;
}

// ThemeManager leaves a theme out of its lists when this is false, whatever the configuration
// says. A type without a row has route None and so ends in false.
bool HasLevels(LevelType type) {
    const ThemeInfo& theme = ThemeOf(type);
    switch (theme.route) {
        case ThemeRoute::LevelGrid: return LevelManager::I().LevelMax(type) > 0;
        case ThemeRoute::Module:
        // A module counts as present if the template it starts from is in the content; a
        // configured module that was not bundled is thus never offered.
        case ThemeRoute::TabModule: return Content::Exists(theme.homeList);
        case ThemeRoute::FindMode: return IFindMode::IsInstalled();
        case ThemeRoute::CardGame: return ICardGame::IsInstalled();
        // Casino has this route, so it is not offered through the lists even though it has a row
        // and keys.
        case ThemeRoute::None: break;
    }
    return false;
}

}  // namespace tricklet
