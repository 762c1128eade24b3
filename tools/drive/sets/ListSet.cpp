/*
 * Drives the modes whose levels stand in plain lists of names, one object for each mode. Names
 * come from the folders on disk, while ListedNames come from the configuration files. To open a
 * level, Request needs its number in the game's loaded list. A level that the list lacks is first
 * written into the order by AddToOrder, through files laid over the game's content, and then
 * looked up again.
 */
#include "drive/sets/ListSet.h"

#include <nlohmann/json.hpp>

#include "app/progress/UserDataManager.h"
#include "app/text/LanguageManager.h"
#include "app/text/Languages.h"
#include "drive/session/Session.h"
#include "engine/assets/Content.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"

namespace tricklet::Drive {
namespace {

using Json = nlohmann::json;
using NameList = std::vector<std::string>;

constexpr std::string_view kEntriesWithoutPuzzle[] = {"end", "endAd", "rate", "share"};
/// The game itself brings these into the normal list.
constexpr std::string_view kAddedByGame[] = {"endAd", "159_sp"};

// A missing file reads as an empty object, so lookups with a default go on working. Malformed text
// throws.
Json ReadJson(const std::string& address) {
    return Json::parse(Content::ReadText(address).value_or("{}"), nullptr, true, /*ignore_comments=*/true);
}

std::string OrderAddress(const LanguageInfo& language) {
    return fmt::format("Configs/{}-sort", language.fileCode);
}

// Keeps the first place of a name that comes up again: 1, 2 followed by 2, 3 gives 1, 2, 3. A
// missing key adds nothing.
void Append(NameList& names, const Json& object, const std::string& key) {
    for (std::string& name : object.value(key, NameList())) {
        if (!std::ranges::count(names, name)) names.push_back(std::move(name));
    }
}

/// Moves or adds the name to the end of a list.
void PutLast(Json& object, const std::string& key, const std::string& name) {
    // The name is taken out first so that it stands in the list once: a, b, c with a put last
    // becomes b, c, a.
    NameList names = object.value(key, NameList());
    std::erase(names, name);
    names.push_back(name);
    object[key] = names;
}

}  // namespace

std::string ListSet::FolderOf(const std::string& name) const { return LevelManager::FolderOf(type_, name); }

NameList ListSet::Names() const {
    // "any" is only a placeholder for a level. The first parent_path drops the closing slash and
    // the second drops the placeholder, which leaves the folder of the whole set.
    const auto setFolder = std::filesystem::path(FolderOf("any")).parent_path().parent_path();
    NameList names;
    for (const auto& root : Engine::I().Setup().contentRoots) {
        // With an error code, a root that lacks this folder gives no entries instead of throwing.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(root / setFolder, missing)) {
            const std::string name = entry.path().filename();
            // A folder counts only if the same root holds its template, and a level found in
            // several roots is listed once.
            if (exists(root / TemplateOf(name)) && !std::ranges::count(names, name)) names.push_back(name);
        }
    }
    return names;
}

NameList ListSet::ListedNames() const {
    const Json config = ReadJson("LevelConfig");
    NameList names;
    if (type_ == LevelType::normal) {
        // The order of the normal levels differs by language, so the lists of all languages are
        // merged, trials included.
        for (const LanguageInfo& language : AllLanguages()) {
            const Json order = ReadJson(OrderAddress(language));
            Append(names, order, "norSort");
            Append(names, order, "trails");
        }
        for (const std::string_view name : kAddedByGame) {
            if (Content::Exists(TemplateOf(std::string(name)))) names.emplace_back(name);
        }
    } else {
        Append(names, config, std::string(NameOf(type_)));
    }
    for (const std::string& variant : config.value("lowResolution", NameList())) {
        // A low-resolution variant is listed only along with its base level: "12_low" needs "12".
        if (std::ranges::count(names, variant.substr(0, variant.rfind("_low")))) names.push_back(variant);
    }
    return names;
}

std::string ListSet::ClassOf(const std::string& name) const {
    // The class is known only from the template's component, so an instance is made for it and its
    // node destroyed at once.
    const Ref<LevelBase> level = Template::Load(TemplateOf(name)).Instantiate<LevelBase>();
    level->GetNode().Destroy();
    return std::string(ComponentTypes::NameOf(*level));
}

bool ListSet::CanBeWon(const std::string& name) const {
    return !std::ranges::count(kEntriesWithoutPuzzle, name);
}

LevelInfo ListSet::TextsOf(const std::string& name) const {
    return LanguageManager::I().GetLevelGuideWithLevel(name);
}

// Only the normal set connects, or one mark could be recorded once for each list set.
void ListSet::WatchMarks(Session& session) const {
    // All list modes show their marks through the same manager.
    if (type_ != LevelType::normal) return;
    ResultCtrlManager::I().markShown.Connect(&session,
                                             [&session](MarkKind kind) { session.marks.push_back(kind); });
}

void ListSet::Request(Session& session, const std::string& name) const {
    LevelManager& levels = LevelManager::I();
    const auto& trials = levels.Lists().TrialInfoList();
    // Trial levels are asked for by name, with 0 in place of a number, so they need no place in
    // the order.
    if (type_ == LevelType::normal && std::ranges::count(trials, name, &TrialInfo::name)) {
        levels.ShowLevel(type_, 0, name);
        return;
    }
    // The number is looked up again after the change, because adding the level can shift the
    // others.
    if (!NumberOf(name)) AddToOrder(session, name);
    const auto number = NumberOf(name);
    if (!number) throw Error("the game leaves {} out of its list", name);
    levels.ShowLevel(type_, *number);
}

std::optional<int> ListSet::NumberOf(const std::string& name) const {
    const NameList& names = LevelManager::I().Lists().Of(type_);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return {};
    // Level numbers count from one: the first name in the list is 1.
    return static_cast<int>(found - names.begin()) + 1;
}

// Rewrites the order so that the game's list takes in the level, without touching the content
// files themselves.
void ListSet::AddToOrder(Session& session, const std::string& name) const {
    Json config = ReadJson("LevelConfig");
    // Takes the name and its low-resolution variant out of every list in the file before the name
    // is added where it belongs. Each value must be a list of strings, or the conversion throws.
    for (Json& list : config) {
        NameList names = list;
        std::erase(names, name);
        std::erase(names, name + "_low");
        list = names;
    }
    // An address without its extension is found before one with it.
    if (type_ == LevelType::normal) {
        const std::string address = OrderAddress(InfoOf(LanguageManager::I().CurrentLan()));
        Json order = ReadJson(address);
        // A name that the language's order already holds keeps its place, so the others keep their
        // numbers.
        if (!std::ranges::count(order.value("norSort", NameList()), name)) PutLast(order, "norSort", name);
        session.ReplaceContent(address, order.dump());
    } else {
        PutLast(config, std::string(NameOf(type_)), name);
    }
    session.ReplaceContent("LevelConfig", config.dump());
    // Has to follow both replacements, since Request looks for the level's number right after
    // this.
    LanguageManager::I().ChangeLanSort();
}

std::string ListSet::CurrentName() const { return LevelManager::I().CurrentLevelName(); }
Ref<Component> ListSet::CurrentComponent() const { return LevelManager::I().CurrentLevelBase(); }
bool ListSet::IsWon() const { return LevelManager::I().IsLevelWon(); }

void ListSet::ShowTexts(Session& session, const std::function<void(const Node&)>& look) const {
    auto& panels = Kestrel::UIPanelManager::I();
    // The step between showing and hiding gives the panel time to fill in its texts before they
    // are looked at.
    const auto show = [&](const std::string& panelName) {
        const auto panel = panels.ShowPanel(panelName);
        session.Step();
        look(panel->GetNode());
        panels.HidePanel(panelName);
    };
    const std::string name = CurrentName();
    // The help panel is shown once for each count of opened tips: three guides give three looks,
    // with 1, 2 and 3 opened. A level without guides goes straight to the win panel. The last
    // count stays in the user data.
    for (int opened = 1; opened <= std::ssize(TextsOf(name).guides); ++opened) {
        UserDataManager::I().GetUserData().SetLvTipsStatus(name, opened);
        show("HelpPanel");
    }
    show("WinPanel");
}

bool ListSet::IsReady() const {
    const Ref<LevelBase> level = LevelManager::I().CurrentLevelBase();
    return level && !level->IsPaused();
}

}  // namespace tricklet::Drive
