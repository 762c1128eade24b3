/*
 * Drives the Spotwise mode through the game's own managers and panels, and holds no state itself.
 * Level names come from the level list, and a template address and a folder are built from each.
 * Request turns a name into its position in the play order and enters the mode there. After that
 * the play panel, found afresh on each query, tells which component is up, whether play has begun
 * and whether it is won, while the current name comes from the connector.
 */
#include "drive/sets/SpotwiseSet.h"

#include "app/MainSubType.h"
#include "app/plugins/Themes.h"
#include "drive/session/Session.h"
#include "engine/assets/Content.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWResManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"

namespace tricklet::Drive {
namespace {

using namespace Spotwise;

std::string TemplateOf(const std::string& name) {
    return std::string(SWResManager::kLevelFolder) + "SW_" + name + ".prefab";
}

// Null when the manager finds no such panel, so callers test the result before using it.
Ref<SWPlayPanel> PlayPanel() {
    const Ref<Kestrel::UIPanelBase> panel = Kestrel::UIPanelManager::I().Find(SWPlayPanel::kName);
    return panel ? panel->GetNode().Get<SWPlayPanel>() : nullptr;
}

// Keeps empty lines: "a\n" gives "a" and "", and an empty text gives one empty line. TextsOf
// therefore tests for empty tips first, or a level without tips would seem to have one guide.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == text.npos ? text.npos : end - begin));
        if (end == text.npos) return lines;
        begin = end + 1;
    }
}

}  // namespace

std::vector<std::string> SpotwiseSet::ListedNames() const { return SWResManager::LoadLevelList(); }

std::vector<std::string> SpotwiseSet::Names() const {
    std::vector<std::string> names = ListedNames();
    std::erase_if(names, [](const std::string& name) { return !Content::Exists(TemplateOf(name)); });
    return names;
}

std::string SpotwiseSet::ClassOf(const std::string& name) const {
    const auto level = Template::Load(TemplateOf(name)).Instantiate<SWLevelBase>();
    level->GetNode().Destroy();
    return std::string(ComponentTypes::NameOf(*level));
}

std::string SpotwiseSet::FolderOf(const std::string& name) const {
    return std::string(SWResManager::kLevelFolder) + "SW_" + name + "/";
}

LevelInfo SpotwiseSet::TextsOf(const std::string& name) const {
    SWLanguageManager& texts = SWLanguageManager::I();
    texts.Load();
    // The language is chosen before the first text is read, so the texts follow the current
    // language.
    texts.ChangeLanguageData(SWLanguageManager::CurrentLan());
    const std::string tips = texts.GetLevelTips(name);
    std::vector<std::string> guides = tips.empty() ? std::vector<std::string>() : Lines(tips);
    return {1, name, texts.GetLevelTitle(name), tips, std::move(guides), texts.GetLevelWinText(name)};
}

void SpotwiseSet::WatchMarks(Session& session) const {
    // Marks are added in the order they are shown; those shown before this connection are not
    // recorded.
    MarkShown().Connect(&session, [&session](bool tick) {
        session.marks.push_back(tick ? MarkKind::Tick : MarkKind::Cross);
    });
}

void SpotwiseSet::Request(Session& session, const std::string& name) const {
    IThemeManager::I().ReleaseThemeModules(true);
    for (const char* panel : {"PlayPanel", "ThemeLevelPanel", "ThemeListPanel"})
        Kestrel::UIPanelManager::I().HidePanel(panel);
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::Hide, {true});
    // One step runs between hiding the old screens and entering the new level.
    session.Step();
    const std::vector<std::string>& order = SWDataManager::I().LevelList();
    const auto place = std::ranges::find(order, name);
    if (place == order.end()) throw Error("the game leaves {} out of its list", name);
    // The position in the order is passed, not the name: the third name in the list is entered as
    // 2.
    LevelManager::I().EnterExTheme(Type(), static_cast<int>(place - order.begin()));
}

// Empty while the connector does not exist, which is tested before its instance is asked for.
std::string SpotwiseSet::CurrentName() const {
    return SWConector::Exists() ? SWConector::I().CurrentLevel() : std::string();
}

// A panel that exists but is hidden counts as having no level.
Ref<Component> SpotwiseSet::CurrentComponent() const {
    const Ref<SWPlayPanel> panel = PlayPanel();
    return panel && panel->IsShown() ? panel->Level() : nullptr;
}

bool SpotwiseSet::IsReady() const {
    const Ref<SWPlayPanel> panel = PlayPanel();
    return panel && panel->IsShown() && panel->IsPlaying();
}

// Unlike IsReady, this does not ask whether the panel is shown, so a hidden panel can still report
// a win.
bool SpotwiseSet::IsWon() const {
    const Ref<SWPlayPanel> panel = PlayPanel();
    return panel && panel->IsWon();
}

void SpotwiseSet::ShowTexts(Session& session, const std::function<void(const Node&)>& look) const {
    auto& panels = Kestrel::UIPanelManager::I();
    const auto show = [&](const std::string& panelName) {
        const auto panel = panels.ShowPanel(SWConector::kModuleType, panelName);
        session.Step();
        look(panel->GetNode());
        panels.HidePanel(panelName);
        session.Step();
    };
    const std::string name = CurrentName();
    // The count of opened tips is passed on before each showing of the help panel. Three guides
    // give three looks with counts 1, 2 and 3, then one at the win panel; without guides only the
    // win panel is looked at.
    for (int opened = 1; opened <= std::ssize(TextsOf(name).guides); ++opened) {
        SWDataManager::I().LVTipsStatusAdd(name, opened);
        show("SWHelpPanel");
    }
    show("SWWinPanel");
}

}  // namespace tricklet::Drive
