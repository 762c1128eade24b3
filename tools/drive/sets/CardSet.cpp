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

// The first map is played as a player would, one tap at a time, through the card that keeps it winnable.
constexpr const char* kDealt = "until HerdBehaviorPanel$gameStatus == 1 within 20";
constexpr const char* kTap = R"(until HerdBehaviorPanel$nextCard or HerdBehaviorPanel$curLevel == 1
if HerdBehaviorPanel$curLevel == 0
    tap HerdBehaviorPanel$nextCard
end)";
/// Until the last card's flight has ended the first map, and the later one is being dealt.
constexpr const char* kWon = "until HerdBehaviorPanel$curLevel == 1 within 20";

/// The cards of the first map that are still to be tapped: none in the bar, none cleared.
long CardsToTap() {
    const Ref<HerdBehaviorPanel> panel = Panel();
    if (!panel || panel->CurLevel() != 0) return 0;
    return std::ranges::count_if(panel->Table().AllBlocks(),
                                 [](const auto& card) { return card->status == 0; });
}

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

int CardSet::IndexOf(const std::string& name) const {
    const std::vector<std::string> order = ListedNames();
    const auto place = std::ranges::find(order, name);
    if (place == order.end()) throw Error("the game leaves {} out of its list", name);
    return static_cast<int>(place - order.begin());
}

void CardSet::Enter(Session& session, int index) {
    IThemeManager::I().ReleaseThemeModules(true);
    for (const char* panel : {"PlayPanel", "ThemeLevelPanel", "ThemeListPanel"})
        Kestrel::UIPanelManager::I().HidePanel(panel);
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::Hide, {true});
    session.Step();

    // A day that is not over yet; the first days bring the later maps in the list's order.
    HBSaveData& day = HBDataManager::I().HBSaveData();
    day.completed = false;
    if (index > 0) day.days = index;
    HBDataManager::I().SaveData();
    IExThemeSceneManager::I().Play(LevelType::tap);
}

void CardSet::Approach(Session& session, const std::string& name) const {
    const int index = IndexOf(name);
    if (index == 0) return;
    Enter(session, index);
    Player(session, Script::Parse(kDealt, "the first map")).Play();
    const Script tap = Script::Parse(kTap, "the first map");
    while (CardsToTap() > 1) Player(session, tap).Play();
}

void CardSet::Request(Session& session, const std::string& name) const {
    const int index = IndexOf(name);
    if (index == 0) return Enter(session, index);
    // The first map's last card wins it, which brings the later map in.
    Player(session, Script::Parse(kTap, "the first map")).Play();
    Player(session, Script::Parse(kWon, "the first map")).Play();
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
