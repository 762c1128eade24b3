#include "drive/sets/CardSet.h"

#include "app/MainSubType.h"
#include "app/plugins/Themes.h"
#include "cardgame/HBData.h"
#include "cardgame/HerdBehaviorPanel.h"
#include "drive/script/Player.h"
#include "drive/session/Session.h"
#include "engine/assets/Content.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::Drive {
namespace {

constexpr const char* kPanel = "HerdBehaviorPanel";

Ref<HerdBehaviorPanel> Panel() {
    const Ref<Kestrel::UIPanelBase> panel = Kestrel::UIPanelManager::I().Find(kPanel);
    return panel && panel->IsShown() ? panel->GetNode().Get<HerdBehaviorPanel>() : nullptr;
}

bool IsShown(const char* name) {
    const Ref<Kestrel::UIPanelBase> panel = Kestrel::UIPanelManager::I().Find(name);
    return panel && panel->IsShown();
}

/// The first map is won and the second not yet dealt out to the player: the loading screen between them.
bool IsBetweenMaps(const HerdBehaviorPanel& panel) {
    return panel.CurLevel() == 1 && panel.GameStatus() == 2 && !IsShown("HBResultPanel");
}

// Plays the first map as a player would, through the card that keeps it winnable.
constexpr const char* kFirstMap = R"(until HerdBehaviorPanel$gameStatus == 1 within 20
while HerdBehaviorPanel$curLevel == 0
    until HerdBehaviorPanel$nextCard or HerdBehaviorPanel$curLevel == 1
    if HerdBehaviorPanel$curLevel == 0
        tap HerdBehaviorPanel$nextCard
    end
end)";

}  // namespace

std::vector<std::string> CardSet::ListedNames() const {
    std::vector<std::string> names;
    for (const HBMapConfig& map : ReadMapConfigs(Content::Read(HBResourcesManager::kMapList)))
        names.push_back(map.ID);
    return names;
}

std::string CardSet::FolderOf(const std::string& name) const { return "HerdBehavior/Maps/" + name + "/"; }

LevelInfo CardSet::TextsOf(const std::string& name) const {
    return {1, name, HostSDK::I18n::GetText("Hb_title"), {}, {}, HostSDK::I18n::GetText("Hb_com_title")};
}

// The game shows no marks.
void CardSet::WatchMarks(Session&) const {}

void CardSet::Request(Session& session, const std::string& name) const {
    IThemeManager::I().ReleaseThemeModules(true);
    for (const char* panel : {"PlayPanel", "ThemeLevelPanel", "ThemeListPanel"})
        Kestrel::UIPanelManager::I().HidePanel(panel);
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::Hide, {true});
    session.Step();

    const std::vector<std::string> order = ListedNames();
    const auto place = std::ranges::find(order, name);
    if (place == order.end()) throw Error("the game leaves {} out of its list", name);
    const int index = static_cast<int>(place - order.begin());
    // A day that is not over yet; the first days bring the later maps in the list's order.
    HBSaveData& day = HBDataManager::I().HBSaveData();
    day.completed = false;
    if (index > 0) day.days = index;
    HBDataManager::I().SaveData();
    IExThemeSceneManager::I().Play(LevelType::tap);
    if (index > 0) Player(session, Script::Parse(kFirstMap, "the first map")).Play();
}

std::string CardSet::CurrentName() const {
    const Ref<HerdBehaviorPanel> panel = Panel();
    if (!panel || !panel->Map()) return {};
    if (IsBetweenMaps(*panel)) return HBResourcesManager::I().MapConfigs.front().ID;
    return panel->Map()->ID;
}

Ref<Component> CardSet::CurrentComponent() const { return Panel(); }

bool CardSet::IsReady() const {
    const Ref<HerdBehaviorPanel> panel = Panel();
    return panel && panel->Map() && panel->GameStatus() == 1 && !panel->IsBoardMoving();
}

bool CardSet::IsWon() const {
    const Ref<HerdBehaviorPanel> panel = Panel();
    return panel && (HBDataManager::I().HBSaveData().completed || IsBetweenMaps(*panel));
}

// Its only words are the panel's and its pop-ups', which the panels' check reads as they stand.
void CardSet::ShowTexts(Session&, const std::function<void(const Node&)>& look) const {
    if (const Ref<HerdBehaviorPanel> panel = Panel()) look(panel->GetNode());
}

}  // namespace tricklet::Drive
