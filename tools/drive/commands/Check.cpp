/*
 * Puts together the trials of the `check` command and runs them. `CheckContent` turns the chosen
 * levels, their folders and the languages into checks, and `CheckList` wraps each in a closure
 * that launches a session, gathers problems and throws them as one error. Adding a check runs
 * nothing; the work starts with `Run`. Without patterns the checks cover all the content, and some
 * are made only then.
 */
#include "app/text/Languages.h"
#include "cardgame/HBData.h"
#include "drive/check/Checks.h"
#include "drive/commands/Commands.h"
#include "drive/commands/Trials.h"
#include "engine/assets/Content.h"

namespace tricklet::Drive {
namespace {

class CheckList {
public:
    explicit CheckList(Context& context) : context_(context) {}

    /// Each check gets a game of its own.
    void Add(std::string what, std::function<void(Session&, Problems&)> check,
             std::optional<LanEnum> language = {}) {
        // A copy, so that the strict warnings and the language hold for this check alone. Without
        // a language of its own, a check keeps the one in the context's setup.
        SessionSetup setup = context_.setup;
        setup.failOnWarnings = true;
        if (language) setup.language = language;
        // Keeps `this` for later, so the list must stay where it is until `Run` has returned.
        const auto run = [this, setup, check] {
            Problems problems;
            Session session(context_.graphics, setup);
            session.Launch();
            // What the check throws joins the problems it had already noted, and all of them leave
            // together in the next line. A failed launch is outside the `Try` and ends the trial
            // directly.
            problems.Try("", [&] { check(session, problems); });
            problems.ThrowIfAny();
        };
        trials_.push_back({std::move(what), run});
    }

    // No session has been opened up to here, which keeps to the rule that the context's graphics
    // stay unused until the workers are forked.
    bool Run() const { return RunTrials(trials_, context_.jobs); }

private:
    Context& context_;
    std::vector<Trial> trials_;
};

// The closures copy `folders`, because the caller may pass a temporary that is gone before they
// run.
void AddFiles(CheckList& checks, const std::vector<std::string>& folders) {
    checks.Add("templates", [=](Session& session, Problems& problems) {
        for (const std::string& folder : folders) Checks::Templates(session, folder, problems);
    });
    checks.Add("pictures", [=](Session&, Problems& problems) {
        for (const std::string& folder : folders) Checks::Pictures(folder, problems);
    });
    checks.Add("sounds", [=](Session&, Problems& problems) {
        for (const std::string& folder : folders) Checks::Sounds(folder, problems);
    });
}

}  // namespace

bool CheckContent(Context& context) {
    const std::vector<Level> levels = context.Levels();
    const bool everything = context.patterns.empty();
    CheckList checks(context);

    std::vector<std::string> folders;
    folders.reserve(levels.size());
    for (const Level& level : levels) folders.push_back(level.set->FolderOf(level.name));
    // Here "all" is a list with the one entry "", whereas `Translations` below takes an empty list
    // for it.
    AddFiles(checks, everything ? std::vector<std::string>{""} : folders);
    if (everything) {
        checks.Add("card maps", [](Session&, Problems& problems) {
            int pictures = 0;
            // Counts the atlas's .svg files, as each comparison adds 0 or 1, and gives the number
            // to `ReadMapConfigs`; what that throws is reported under the list's address.
            for (const std::string& address : Content::List(HBResourcesManager::kAtlas))
                pictures += address.ends_with(".svg");
            problems.Try(HBResourcesManager::kMapList, [&] {
                ReadMapConfigs(Content::ReadText(HBResourcesManager::kMapList).value_or(""), pictures);
            });
        });
    }
    checks.Add("translations", [folders, everything](Session&, Problems& problems) {
        Checks::Translations(everything ? std::vector<std::string>{} : folders, problems);
    });
    checks.Add("play order", [&levels, everything](Session&, Problems& problems) {
        if (everything) Checks::ListedLevelsExist(problems);
        Checks::LevelsAreListed(levels, problems);
    });

    // The closures refer to elements of `levels` itself, not to the loop's variable, so they stay
    // valid until `Run` returns at the end of this function.
    for (const Level& level : levels) {
        checks.Add(level.Title(),
                   [&](Session& session, Problems& problems) { Checks::Playable(session, level, problems); });
        if (level.set->Type() == LevelType::detective) {
            checks.Add(level.Title() + " files",
                       [&](Session&, Problems& problems) { Checks::CaseFiles(level, problems); });
        }
    }
    for (const LanguageInfo& language : AllLanguages()) {
        // A language set in the context narrows the checks to that one; without it each language
        // gets its own.
        if (context.setup.language && context.setup.language != language.lan) continue;
        const auto texts = [&](Session& session, Problems& problems) {
            Checks::LevelTexts(session, levels, problems);
        };
        checks.Add(fmt::format("level texts in {}", language.name), texts, language.lan);
    }
    for (const LanguageInfo& language : AllLanguages()) {
        // Panels belong to no level, so they are left out as soon as patterns pick levels.
        if (!everything || (context.setup.language && context.setup.language != language.lan)) continue;
        checks.Add(fmt::format("panel texts in {}", language.name), Checks::PanelTexts, language.lan);
    }
    return checks.Run();
}

}  // namespace tricklet::Drive
