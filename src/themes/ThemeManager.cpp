/*
 * Decides which configured themes are offered, opens them as the player progresses and leads into
 * them. OnStart has to run first, because it fills the two lists that the lookups, pop-ups and
 * opening checks read. Opening a theme sets a stored flag and may turn its red mark to new;
 * GotoTheme turns the mark to visited and hands over to the level panel or to ExThemeSceneManager.
 */
#include "themes/ThemeManager.h"

#include "app/MainSubType.h"
#include "app/config/ABTestManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/util/Utils.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/FileUtils.h"
#include "level/LevelManager.h"
#include "themes/modules/ExThemeSceneManager.h"
#include "themes/modules/StandaloneModes.h"

namespace tricklet {
namespace {

constexpr std::string_view kExpandKey = "ThemeDataExpandSave";
/// Newcomers are left in peace: the festival is advertised once this level has been solved.
constexpr int kFestivalFromLevel = 10;

// Adds only the JSON binding and no fields, so converting to and from ThemeDataExpand loses
// nothing.
struct SavedExpand : ThemeDataExpand {
    void Bind(Kestrel::JsonFields& f) {
        f("XmasWindowPoped", XmasWindowPoped)("SFWindowPoped", SFWindowPoped);
    }
};

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }
int LevelsSolved() { return UserDataManager::I().GetUserData().TallestCompletedLvNormal(); }
bool StartsWithDetective() { return ABTestManager::I().newUserSelect == ABType_NewUserSelect::B; }

// Decides the list a theme is put in: these go to exThemeList_, the rest to themeList_. Spotwise
// moves between the two with its test group.
bool HasOwnTab(LevelType type) {
    return type == LevelType::detective ||
           (type == LevelType::spotwise && ABTestManager::I().spotwise == ABType_SW::B);
}

// Applied once, while the lists are built. Detective is offered whatever its ignored regions say,
// and group A never gets spotwise.
bool IsOffered(const ThemeConfig& theme) {
    const LevelType type = theme.Type();
    if (!HasLevels(type)) return false;
    if (type == LevelType::spotwise && ABTestManager::I().spotwise == ABType_SW::A) return false;
    return type == LevelType::detective || !std::ranges::count(theme.ignored, LanguageManager::I().CurCity());
}

// Points into the shared red mark data, so a write through it is what SaveData then stores. Null
// for a theme without a mark.
int* RedMarkOf(LevelType type) {
    const auto mark = ThemeOf(type).redMark;
    return mark ? &(RedMarkManager::I().GetRedMarkData().*mark) : nullptr;
}

void SetRedMark(LevelType type, int value) {
    if (int* mark = RedMarkOf(type)) *mark = value;
    RedMarkManager::I().SaveData();
    Panels().Notification("MainPanel", MainNotice::RefreshThemeMark);
}

}  // namespace

void ThemeManager::OnStart() {
    // The lists must be filled before the loop below walks them.
    ReloadThemeConfig(ThemeConfigs::Choose(themeData_));
    if (StartsWithDetective()) ThemeLevelOpen(LevelType::detective);
    // A returning player's levels count towards every limit, a number of videos included.
    for (const auto* list : {&exThemeList_, &themeList_}) {
        for (const ThemeConfig& theme : *list) {
            // A theme opened here gets no guide pop-up later, since PopTheme skips those already
            // open.
            if (ThemeCanLoad(theme.name) && theme.limitValue <= LevelsSolved()) ThemeLevelOpen(theme.Type());
        }
    }
}

// Appends to both lists and so expects them to be empty. When a type is configured twice, the
// first entry wins, even if that one turns out not to be offered.
void ThemeManager::ReloadThemeConfig(const ThemeConfigs& configs) {
    std::set<LevelType> seen;
    for (const ThemeConfig& theme : configs.themes) {
        if (theme.Type() == LevelType::normal || !seen.insert(theme.Type()).second) {
            Log::Warning("the theme \"{}\" is unknown or configured twice", theme.name);
        } else if (IsOffered(theme)) {
            (HasOwnTab(theme.Type()) ? exThemeList_ : themeList_).push_back(theme);
        }
    }
    // Stable, so themes with equal values keep the order of the configuration. Sorting the tab
    // themes by limit lets GetPromoteTheme come to the lowest limit first.
    std::ranges::stable_sort(themeList_, {}, &ThemeConfig::sort);
    std::ranges::stable_sort(exThemeList_, {}, &ThemeConfig::limitValue);
}

// Asked anew on each call rather than while the lists are built, so a change of language takes
// effect without reloading them.
bool ThemeManager::ThemeCanLoad(std::string_view name) {
    return std::ranges::count(LevelManager::I().CurrentLanSort().themes, name) > 0;
}

std::vector<ThemeConfig> ThemeManager::GetThemeConfigs() const {
    std::vector<ThemeConfig> offered = themeList_;
    std::erase_if(offered, [](const ThemeConfig& theme) { return !ThemeCanLoad(theme.name); });
    return offered;
}

// The pointer leads into a member list and holds only while that list is unchanged. The current
// language is not considered here; callers that care must ask ThemeCanLoad as well.
const ThemeConfig* ThemeManager::GetThemeItemWithName(std::string_view name) const {
    for (const auto* list : {&themeList_, &exThemeList_}) {
        const auto found = std::ranges::find(*list, name, &ThemeConfig::name);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

void ThemeManager::ThemeLevelOpen(LevelType type) {
    themeData_.Set(type, &ThemeKeys::open);
    const int* mark = RedMarkOf(type);
    // Only an unopened mark becomes new. Repeated calls are therefore harmless to a theme already
    // visited, which matters because OnStart and CheckExThemeOpen open the same themes again and
    // again.
    if (mark && *mark == RedMarkData::kNotOpened) SetRedMark(type, RedMarkData::kNew);
}

void ThemeManager::CheckExThemeOpen() {
    for (const ThemeConfig& theme : exThemeList_) {
        if (theme.limitValue <= LevelsSolved()) ThemeLevelOpen(theme.Type());
    }
}

void ThemeManager::ThemeEnter(std::string_view name) {
    themeData_.Set(Utils::ToLevelType(name), &ThemeKeys::entered);
}

bool ThemeManager::GetThemeReward(LevelType type) const {
    // A theme with no reward key, such as detective, could never record that its reward was taken.
    // Counting it as taken keeps CheckThemeReward from offering one.
    return ThemeOf(type).keys.reward.empty() || themeData_.IsSet(type, &ThemeKeys::reward);
}

bool ThemeManager::HasRedMark(LevelType type) {
    const int* mark = RedMarkOf(type);
    return mark && *mark == RedMarkData::kNew;
}

void ThemeManager::CheckThemeReward(LevelType type) {
    const ThemeConfig* theme = GetThemeItemWithName(NameOf(type));
    // Showing the panel records nothing, so it can come up again until SetThemeReward has been
    // called.
    if (theme && theme->reward > 0 && GetThemeCompleted(type) && !GetThemeReward(type)) {
        Panels().ShowPanel("ThemeRewardPanel", {type});
    }
}

bool ThemeManager::CheckNextIsTheme() {
    if (LevelManager::I().IsTrailLevel() || UserDataManager::I().GetCurrentType() != LevelType::normal)
        return false;
    // Themes that open by levels go first; those that open by videos are tried only if no level
    // theme earns a pop-up.
    const ThemeConfig* pick = PopTheme(false);
    if (!pick) pick = PopTheme(true);
    if (pick) Panels().ShowPanel("ThemeGuidePanel", {pick->name});
    return pick != nullptr;
}

// Entries are taken in list order. With 20 levels solved and limits of 0, 10 and 15, the first
// opens silently, the second opens and is returned, and the third waits for the next call.
const ThemeConfig* ThemeManager::PopTheme(bool byVideos) {
    for (const ThemeConfig& theme : themeList_) {
        if (theme.OpensByVideos() != byVideos || !ThemeCanLoad(theme.name) || !theme.IsReached()) continue;
        // A theme whose guide has already been shown is passed over without being opened here.
        if (GetThemeIsOpen(theme.Type()) || !CanShowGuidePanel(theme.name)) continue;
        ThemeLevelOpen(theme.Type());
        if (theme.limitValue > 0) return &theme;
    }
    return nullptr;
}

bool ThemeManager::PopHotThemeWindow() {
    constexpr LevelType kFestival = LevelType::springFestival;
    if (UserDataManager::I().GetCurrentType() == kFestival || GetThemeDataExpand().SFWindowPoped)
        return false;
    const ThemeConfig* theme = GetThemeItemWithName(NameOf(kFestival));
    if (!theme || !ThemeCanLoad(theme->name) || GetThemeCompleted(kFestival)) return false;
    // The larger threshold decides: a limit of 5 still waits for level 10, a limit of 30 waits for
    // level 30.
    if (LevelsSolved() < std::max(theme->limitValue, kFestivalFromLevel)) return false;

    Panels().ShowPanel("ThemeGuidePanel", {theme->name});
    // The getter returns a reference to the copy in memory, so the change lasts beyond this
    // session only through the save that follows.
    GetThemeDataExpand().SFWindowPoped = true;
    SaveThemeDataExpand();
    return true;
}

// Spotwise is promoted only if its limit is above zero, and another tab theme only if the player
// did not start with detective. Having entered a theme ends its promotion.
std::optional<PromotedTheme> ThemeManager::GetPromoteTheme() {
    for (const ThemeConfig& theme : exThemeList_) {
        const bool hasToBeEarned =
            theme.Type() == LevelType::spotwise ? theme.limitValue > 0 : !StartsWithDetective();
        if (hasToBeEarned && !themeData_.IsSet(theme.Type(), &ThemeKeys::entered)) {
            return PromotedTheme{theme.name, theme.limitValue};
        }
    }
    return std::nullopt;
}

// Read on first use and kept from then on; if nothing can be read, the defaults stand in.
ThemeDataExpand& ThemeManager::GetThemeDataExpand() {
    if (!themeDataExpand_)
        themeDataExpand_ = Kestrel::FileUtils::ReadData<SavedExpand>(kExpandKey).value_or(SavedExpand());
    return *themeDataExpand_;
}

void ThemeManager::SaveThemeDataExpand() {
    // If nothing was loaded there is nothing to save, and stored values are not overwritten with
    // defaults.
    if (themeDataExpand_) Kestrel::FileUtils::SaveData(kExpandKey, SavedExpand{*themeDataExpand_});
}

void ThemeManager::GotoTheme(LevelType type) {
    const ThemeInfo& theme = ThemeOf(type);
    if (!theme.firstVisitEvent.empty()) SDKManager::OnEvent_FireBase(std::string(theme.firstVisitEvent));
    SetRedMark(type, RedMarkData::kVisited);
    Panels().HidePanel("PlayPanel");
    Panels().Notification("MainPanel", MainNotice::Hide, {true});

    const bool christmas = type == LevelType::xmas || type == LevelType::xmas2020;
    // The exchange sets the flag and returns its old value, so the file is written only the first
    // time. Both Christmas themes share this flag, and other themes leave it alone.
    if (christmas && !std::exchange(GetThemeDataExpand().XmasWindowPoped, true)) SaveThemeDataExpand();

    switch (theme.route) {
        case ThemeRoute::LevelGrid:
            Panels().ShowPanel("ThemeLevelPanel", {type});
            ReleaseThemeModules(true);
            break;
        // The release has to come before Play: it acts on the theme started last, and after Play
        // that would be the card game itself.
        case ThemeRoute::CardGame: ReleaseThemeModules(true); [[fallthrough]];
        case ThemeRoute::Module:
        case ThemeRoute::FindMode: ExThemeSceneManager::I().Play(type); break;
        case ThemeRoute::TabModule:
        case ThemeRoute::None: break;
    }
}

void ThemeManager::ReleaseThemeModules(bool hidePanel) {
    ExThemeSceneManager::I().Release();
    if (hidePanel) ExThemeSceneManager::I().Hide();
}

void ThemeManager::ReleaseThemeModules(Ref<Node> host, LevelType type) {
    // The host is optional; ExThemeSceneManager::Release passes none and only wants the assets
    // freed.
    if (host) {
        for (const Ref<Node> child : host->Children()) child->Destroy();
    }
    if (type == LevelType::spotwise) IFindMode::I().Release();
    // A home list is what marks a theme as a module, so only those are reported as released.
    if (!ThemeOf(type).homeList.empty()) ExThemeSceneManager::I().moduleReleased(type);
}

}  // namespace tricklet
