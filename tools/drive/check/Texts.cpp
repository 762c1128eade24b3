/*
 * Checks texts in the current language, mostly by looking at labels in place. `LevelTexts` opens
 * levels and `PanelTexts` shows panels, and both hand root nodes to `Labels`, which tests each
 * running label for missing glyphs and overflow. `Translations` needs no nodes: it reads a list of
 * gaps and reports those of the wanted folders.
 */
#include <nlohmann/json.hpp>

#include "app/text/LanguageManager.h"
#include "drive/check/Checks.h"
#include "drive/session/Screens.h"
#include "engine/Scene.h"
#include "engine/assets/Content.h"
#include "engine/draw/Text.h"
#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::Drive::Checks {
namespace {

using Kestrel::UIPanelManager;

// Serves only to be compared with the same level's texts in another language, so the parts are
// joined without separators.
std::string AllTexts(const Level& level) {
    const LevelInfo texts = level.set->TextsOf(level.name);
    return texts.question + texts.guide + texts.winGuide;
}

// Reads every level's texts in English, switches back and compares. The switch back has to come
// before the second loop, because `AllTexts` answers in the current language. One differing text,
// such as the question alone, is enough to keep a level.
std::vector<Level> Translated(const std::vector<Level>& levels) {
    LanguageManager& languages = LanguageManager::I();
    const LanEnum language = languages.CurrentLan();
    if (language == LanEnum::en) return levels;

    languages.ChangeCurLan(LanEnum::en);
    std::vector<std::string> english;
    english.reserve(levels.size());
    for (const Level& level : levels) english.push_back(AllTexts(level));
    languages.ChangeCurLan(language);

    std::vector<Level> translated;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // An entry that is no puzzle is made of labels, not of a question and hints.
        if (!levels[i].CanBeWon() || AllTexts(levels[i]) != english[i]) translated.push_back(levels[i]);
    }
    return translated;
}

std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path address : Content::List("UIPanel")) {
        // Only files directly in the folder are panels: "UIPanel/A.prefab" gives "A", while
        // "UIPanel/parts/B.prefab" is passed over.
        if (address.parent_path() == "UIPanel" && address.extension() == ".prefab")
            names.push_back(address.stem());
    }
    return names;
}

/// None for a panel that needs arguments.
Ref<Node> TryToShow(const std::string& name) {
    try {
        return UIPanelManager::I().ShowPanel(name);
    } catch (const Error&) {
        // A panel that threw may already be known to the manager. It is destroyed so that it does
        // not stay beside the bare copy that `Panel` builds next.
        if (const auto halfShown = UIPanelManager::I().Find(name)) halfShown->GetNode().Destroy();
        return {};
    }
}

// Takes the first way that works: a panel already on show is looked at and left open, another is
// shown, looked at and hidden, and one that can't be shown is built bare from its template.
void Panel(Session& session, const std::string& name, Problems& problems) {
    if (const auto panel = UIPanelManager::I().Find(name); panel && panel->IsShown()) {
        Labels(panel->GetNode(), name, problems);
    } else if (const Ref<Node> shown = TryToShow(name)) {
        session.Step(2);
        if (shown) Labels(*shown, name, problems);
        UIPanelManager::I().HidePanel(name);
    } else {
        const Ref<Node> bare = Template::Load("UIPanel/" + name).Instantiate(&Scene::I().Canvas());
        // `Labels` skips what is not running and no step comes before it here, so the node has to
        // be activated and its layout rebuilt first for the overflow test to see real boxes.
        bare->SetActive(true);
        Layouts::Rebuild(bare);
        Labels(*bare, name, problems);
        bare->Destroy();
    }
    session.Step();
}

}  // namespace

void Labels(const Node& root, std::string_view subject, Problems& problems) {
    for (const Ref<Text> label : root.GetAllBelow<Text>()) {
        if (!label->IsRunning() || label->GetText().empty()) continue;
        const auto add = [&](std::string_view fault) {
            problems.Add(fmt::format("{}: \"{}\" {} ({}/{})", subject, label->PlainText(), fault,
                                     label->GetNode().Parent()->Name(), label->Name()));
        };
        // The two faults are independent: a label with both gives two problems.
        if (label->HasMissingGlyphs()) add("lacks a glyph");
        if (label->Overflows()) add("leaves its box");
    }
}

void LevelTexts(Session& session, const std::vector<Level>& levels, Problems& problems) {
    for (const Level& level : Translated(levels)) {
        const auto look = [&](const Node& root) { Labels(root, level.Title(), problems); };
        problems.Try(level.Title(), [&] {
            level.Open(session);
            // Every level is looked at as it opens; a winnable one is then taken through its other
            // texts by `ShowTexts`, which gets the same `look`.
            look(level.set->CurrentComponent()->GetNode());
            if (level.CanBeWon()) level.set->ShowTexts(session, look);
        });
    }
}

void PanelTexts(Session& session, Problems& problems) {
    Screens::DismissPopUps(session);
    for (const std::string& name : PanelNames()) problems.Try(name, [&] { Panel(session, name, problems); });
}

void Translations(const std::vector<std::string>& folders, Problems& problems) {
    constexpr std::string_view kGaps = "Configs/TranslationGaps.json";
    // With exceptions off, unreadable JSON gives a discarded value, which is no array. A missing
    // file, broken JSON and JSON of another kind thus all end in the one message below.
    const auto gaps = nlohmann::json::parse(Content::ReadText(kGaps).value_or(""), nullptr, false);
    if (!gaps.is_array()) return problems.Add(fmt::format("{} is missing or not a list", kGaps));
    for (const auto& gap : gaps) {
        const std::string line = gap.is_string() ? gap.get<std::string>() : gap.dump();
        const bool mine = folders.empty() || std::ranges::any_of(folders, [&](const std::string& folder) {
                              // An empty folder name is made to match nothing here, since every
                              // line starts with "".
                              return !folder.empty() && line.starts_with(folder);
                          });
        if (mine) problems.Add(fmt::format("{} (not translated)", line));
    }
}

}  // namespace tricklet::Drive::Checks
