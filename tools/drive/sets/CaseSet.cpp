/*
 * Drives the cases of the detective mode: it lists them, opens one, reports how it stands and puts
 * its texts on screen. A case's name is its resource number written in decimal, which FolderOf and
 * Request turn back into an integer. Request prepares the mode's own list, finds the case's
 * position there and enters the mode at that position. From then on the state is read through the
 * mode's case screen, which may be null until a case is shown.
 */
#include "drive/sets/CaseSet.h"

#include <fmt/ranges.h>

#include "app/MainSubType.h"
#include "app/plugins/Themes.h"
#include "drive/session/Session.h"
#include "engine/assets/Content.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "modes/detective/BuildConfig.h"
#include "modes/detective/CaseData.h"
#include "modes/detective/Dialogs.h"
#include "modes/detective/GameMain.h"
#include "modes/template/dialogs/OverDialog.h"
#include "modes/template/dialogs/TipDialog.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Drive {

Detective::DetectiveModule& CaseSet::Mode() {
    return Detective::DetectiveModule::Of(Modes::Module::Named(NameOf(LevelType::detective)));
}

// Every case of the list.
std::vector<std::string> CaseSet::ListedNames() const {
    std::vector<std::string> names;
    names.reserve(Detective::BuildConfig::ResList.size());
    for (const int resIndex : Detective::BuildConfig::ResList) names.push_back(std::to_string(resIndex));
    return names;
}

// A case is there once its folder has its layout.
std::vector<std::string> CaseSet::Names() const {
    std::vector<std::string> names;
    for (const int resIndex : Detective::BuildConfig::ResList) {
        if (Content::Exists(paths_.CaseFolder(resIndex) + "/config.json"))
            names.push_back(std::to_string(resIndex));
    }
    return names;
}

// std::stoi throws on a name that does not start with a number, so only names of the kind that
// ListedNames makes may come here.
std::string CaseSet::FolderOf(const std::string& name) const {
    return paths_.CaseFolder(std::stoi(name)) + "/";
}

LevelInfo CaseSet::TextsOf(const std::string& name) const {
    const std::string lang(Modes::Lang::FromHostName(Kestrel::KestrelConector::I().CurLanguage().Name()));
    const Detective::GameBean bean =
        Detective::GameJsonData(Content::Read(FolderOf(name) + "dsc.json")).BeanFor(lang);
    LevelInfo texts{1, "lv" + name, bean.GetTitle()};
    // One tip for each doubt, in the case's order. The joined guide puts "@" between them, so tips
    // A and B become "A@B".
    for (int doubt = 0; doubt < bean.GetCount(); ++doubt) texts.guides.push_back(bean.GetTip(doubt));
    texts.guide = fmt::format("{}", fmt::join(texts.guides, "@"));
    // The closing line is the answer to the last doubt: with three doubts, index 2. The case must
    // therefore have at least one doubt.
    texts.winGuide = bean.GetTurly(bean.GetCount() - 1);
    return texts;
}

// The case screen and the dialogs read the mode's texts as they appear.
Ref<Node> CaseSet::MakeParentFor(std::string_view address) const {
    // Templates outside these two folders need no parent and get a null node. The others get an
    // instance of the home list's template to stand under.
    if (!address.starts_with(paths_.PrefabsPath() + "/dialog/") &&
        !address.starts_with(paths_.PrefabsPath() + "/game/"))
        return {};
    return Template::Load(paths_.HomeList()).Instantiate();
}

void CaseSet::WatchMarks(Session& session) const {
    // The handler holds the session by reference, so it must not run once the session is gone.
    Mode().markShown.Connect(&session, [&session](bool tick) {
        session.marks.push_back(tick ? MarkKind::Tick : MarkKind::Cross);
    });
}

void CaseSet::Request(Session& session, const std::string& name) const {
    IThemeManager::I().ReleaseThemeModules(true);
    for (const char* panel : {"PlayPanel", "ThemeLevelPanel", "ThemeListPanel"})
        Kestrel::UIPanelManager::I().HidePanel(panel);
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::Hide, {true});
    // Lets the game run one step with the menus hidden before the mode is prepared and entered.
    session.Step();

    Modes::Module& mode = Mode();
    mode.build.InitData(mode.link.GetPlatform());
    const auto& order = mode.build.GetResList();
    const auto place = std::ranges::find(order, std::stoi(name));
    if (place == order.end()) throw Error("the game leaves {} out of its list", name);
    // The game is asked for a position counted from zero, not for the case's number: in a list of
    // 3, 7, 5, case 5 gives 2.
    const int listIndex = static_cast<int>(place - order.begin());
    // Progress is only ever raised, up to the case that is asked for: at 1 it becomes 2 for
    // position 2, while at 4 it stays.
    if (mode.prefs.GetCurLevel() < listIndex) mode.prefs.UpCurLevel(listIndex);
    LevelManager::I().EnterExTheme(Type(), listIndex);
}

// Needs a case screen, which is not tested here. Callers first make sure of one through
// CurrentComponent or IsReady.
std::string CaseSet::CurrentName() const { return std::to_string(Mode().caseScreen->ResIndex()); }

Ref<Component> CaseSet::CurrentComponent() const { return Mode().caseScreen; }

bool CaseSet::IsReady() const { return Mode().caseScreen && Mode().caseScreen->IsStarted(); }
// IsReady comes first because it also tests the screen for null before its hearts are read.
bool CaseSet::CanBePlayed() const { return IsReady() && Mode().caseScreen->HeartStock().Stock() > 0; }
bool CaseSet::IsWon() const { return Mode().caseScreen && Mode().caseScreen->IsSolved(); }

void CaseSet::ShowTexts(Session& session, const std::function<void(const Node&)>& look) const {
    const Ref<Detective::GameMain> screen = Mode().caseScreen;
    const std::string lang = Mode().build.curLang;
    const Detective::GameBean bean =
        Detective::GameJsonData(Content::Read(FolderOf(CurrentName()) + "dsc.json")).BeanFor(lang);
    const Ref<Node> layer = screen->GetNode().Find("dialogs");
    // Shows what was just opened: the step lets the dialog appear before the look, and the layer
    // is emptied afterwards so that the next look does not meet it again.
    const auto lookAtDialog = [&] {
        session.Step();
        look(*layer);
        for (const Ref<Node>& dialog : layer->Children()) dialog->Destroy();
    };
    Detective::StoryDialog::Open(layer, {}, bean.GetTitle(), bean.GetStoryDsc(), {});
    lookAtDialog();
    // Each doubt brings two dialogs, its tip and then its answer. With the story before and the
    // closing dialog after, a case of two doubts calls look six times.
    for (int doubt = 0; doubt < bean.GetCount(); ++doubt) {
        Modes::TipDialog::Open(layer, bean.GetTip(doubt), screen->ResIndex(), doubt);
        lookAtDialog();
        Detective::TurlyDialog::Open(layer, bean.GetTurly(doubt), {});
        lookAtDialog();
    }
    Modes::OverDialog::Open(layer, {1, {}, {}, {}, {}});
    lookAtDialog();
}

}  // namespace tricklet::Drive
