/*
 * Finds, opens and describes the levels of a themed mode, passing a level around as the decimal
 * text of its resource number, which std::stoi turns back where a number is needed. Names,
 * classes, folders and texts are worked out from the stored configuration and paths, without the
 * mode's play screen. Opening a level and asking about the current one go through the live module
 * instead. Request comes first, then IsReady is polled; CurrentName and ShowTexts need the play
 * screen to exist, while CurrentComponent, IsReady and IsWon also answer without one.
 */
#include "drive/sets/ModuleSet.h"

#include "app/MainSubType.h"
#include "app/plugins/Themes.h"
#include "drive/session/Session.h"
#include "engine/assets/Content.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "modes/template/dialogs/OverDialog.h"
#include "modes/template/dialogs/TipDialog.h"
#include "modes/template/play/GameMain.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Drive {

std::vector<std::string> ModuleSet::ListedNames() const {
    std::vector<std::string> names;
    names.reserve(config_.ResList.size());
    for (const int resIndex : config_.ResList) names.push_back(std::to_string(resIndex));
    return names;
}

std::vector<std::string> ModuleSet::Names() const {
    std::vector<std::string> names = ListedNames();
    // A jigsaw is there once its pieces are.
    std::erase_if(names, [this](const std::string& name) {
        return !Content::Exists(TemplateOf(name)) ||
               (IsJigsaw(name) && !Content::Exists(paths_.JigsawConfig(std::stoi(name))));
    });
    return names;
}

// All jigsaws share one template, so its existence says nothing about a single jigsaw; that is why
// Names also looks for the jigsaw's own configuration. A name that does not start with a number
// makes std::stoi throw.
std::string ModuleSet::TemplateOf(const std::string& name) const {
    const int resIndex = std::stoi(name);
    return IsJigsaw(name) ? paths_.JigsawGame() : paths_.GetGameLvPath(resIndex);
}

std::string ModuleSet::FolderOf(const std::string& name) const {
    return paths_.LevelFolder(std::stoi(name)) + "/";
}

// The class is learnt by building the level and asking its component, so this costs a full
// instantiation. Jigsaws all give the same class, as they share a template.
std::string ModuleSet::ClassOf(const std::string& name) const {
    const auto level = Template::Load(TemplateOf(name)).Instantiate<Modes::BaseLevel>();
    level->GetNode().Destroy();
    return std::string(ComponentTypes::NameOf(*level));
}

LevelInfo ModuleSet::TextsOf(const std::string& name) const {
    // The mode itself follows the language only while it is loaded.
    Modes::BuildConfig build(config_);
    build.curLang = Modes::Lang::FromHostName(Kestrel::KestrelConector::I().CurLanguage().Name());
    Modes::LangTextManager texts(paths_, build);
    // For the name "12" the keys read are ui_level_12_title, ui_level_12_tip and ui_level_12_pass.
    const std::string key = "ui_level_" + name;
    // A jigsaw has a title alone: its hint is the picture.
    if (IsJigsaw(name)) return {1, key, texts.GetText(key + "_title")};
    const std::string hint = texts.GetText(key + "_tip");
    return {1, key, texts.GetText(key + "_title"), hint, {hint}, texts.GetText(key + "_pass")};
}

// Dialog templates get an instance of the mode's home list as parent; other addresses get an empty
// Ref.
Ref<Node> ModuleSet::MakeParentFor(std::string_view address) const {
    if (!address.starts_with(paths_.PrefabsPath() + "/dialog/")) return {};
    return Template::Load(paths_.HomeList()).Instantiate();
}

void ModuleSet::WatchMarks(Session& session) const {
    Mode().markShown.Connect(&session, [&session](bool tick) {
        session.marks.push_back(tick ? MarkKind::Tick : MarkKind::Cross);
    });
}

void ModuleSet::Request(Session& session, const std::string& name) const {
    IThemeManager::I().ReleaseThemeModules(true);
    // A themed list left up by the last level would cover the mode's screen.
    for (const char* panel : {"PlayPanel", "ThemeLevelPanel", "ThemeListPanel"})
        Kestrel::UIPanelManager::I().HidePanel(panel);
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::Hide, {true});
    session.Step();

    Modes::Module& mode = Mode();
    // InitData receives the platform before the list is read, and the index found below refers to
    // that list.
    mode.build.InitData(mode.link.GetPlatform());
    const auto& order = mode.build.GetResList();
    const auto place = std::ranges::find(order, std::stoi(name));
    if (place == order.end()) throw Error("the game leaves {} out of its list", name);
    // The game is entered by position, not by resource number: in a list of 7, 3, 9 the name "3"
    // gives index 1.
    const int listIndex = static_cast<int>(place - order.begin());
    // Progress is raised to the wanted level but never lowered, so a player at 4 stays at 4 when
    // index 1 is asked for.
    if (mode.prefs.GetCurLevel() < listIndex) mode.prefs.UpCurLevel(listIndex);
    LevelManager::I().EnterExTheme(Type(), listIndex);
}

std::string ModuleSet::CurrentName() const { return std::to_string(Mode().playScreen->Place().resList); }

Ref<Component> ModuleSet::CurrentComponent() const {
    return Mode().playScreen ? Mode().playScreen->Level() : nullptr;
}

void ModuleSet::ShowTexts(Session& session, const std::function<void(const Node&)>& look) const {
    const LevelInfo texts = TextsOf(CurrentName());
    const Ref<Node> layer = Mode().playScreen->GetNode().Find("dialogs");
    // One step runs before the look, and the dialogs are destroyed after it, so the tip and the
    // win dialog are not looked at together.
    const auto lookAtDialog = [&] {
        session.Step();
        look(*layer);
        for (const Ref<Node>& dialog : layer->Children()) dialog->Destroy();
    };
    Modes::TipDialog::Open(layer, texts.guide, std::stoi(CurrentName()));
    lookAtDialog();
    Modes::OverDialog::Open(layer, {1, texts.winGuide, {}, {}, {}});
    lookAtDialog();
}

bool ModuleSet::IsReady() const { return Mode().playScreen && Mode().playScreen->IsPlaying(); }
bool ModuleSet::IsWon() const { return Mode().playScreen && Mode().playScreen->IsWon(); }

}  // namespace tricklet::Drive
