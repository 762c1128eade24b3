/*
 * Holds the one table of level sets, finds sets and levels by their written names, and opens
 * levels. Text such as "normal/37_pop" is split into a set and a name, and both are checked before
 * a Level is made. Opening goes through the set's Approach and Request and then waits until the
 * game shows that very level. Levels point into the table, which lives until the program ends.
 */
#include "drive/sets/LevelSet.h"

#include <cstring>

#include "app/progress/UserDataManager.h"
#include "drive/session/Screens.h"
#include "drive/session/Session.h"
#include "drive/sets/CardSet.h"
#include "drive/sets/CaseSet.h"
#include "drive/sets/ListSet.h"
#include "drive/sets/ModuleSet.h"
#include "drive/sets/SpotwiseSet.h"

namespace tricklet::Drive {
namespace {

// The order here is the order in which FindLevels lists all sets. Lookups by name or type take the
// first match, so two sets must not share either.
std::vector<std::unique_ptr<LevelSet>> MakeSets() {
    using enum LevelType;
    std::vector<std::unique_ptr<LevelSet>> sets;
    for (const LevelType type : {normal, xmas, health, game99, fleeOut, xmas2020, springFestival}) {
        sets.push_back(std::make_unique<ListSet>(type));
    }
    sets.push_back(std::make_unique<ModuleSet>(Modes::FoolConfig()));
    sets.push_back(std::make_unique<ModuleSet>(Modes::StormConfig()));
    sets.push_back(std::make_unique<ModuleSet>(Modes::MomConfig()));
    sets.push_back(std::make_unique<SpotwiseSet>());
    sets.push_back(std::make_unique<CaseSet>());
    sets.push_back(std::make_unique<CardSet>());
    return sets;
}

const LevelSet& SetNamed(std::string_view name) {
    for (const auto& set : AllSets()) {
        if (set->Name() == name) return *set;
    }
    throw Error("there is no set of levels \"{}\"", name);
}

/// Numbers count as numbers: 2, 2_pop, 10.
void AppendAll(const LevelSet& set, std::vector<Level>& levels) {
    std::vector<std::string> names = set.Names();
    std::ranges::sort(names,
                      [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    for (std::string& name : names) levels.push_back({&set, std::move(name)});
}

}  // namespace

std::span<const std::unique_ptr<LevelSet>> AllSets() {
    // Built at the first call and unchanged afterwards, which keeps the set pointers held by
    // levels valid.
    static const auto kSets = MakeSets();
    return kSets;
}

const LevelSet* CurrentSet() {
    for (const auto& set : AllSets()) {
        if (set->Type() == UserDataManager::I().GetCurrentType()) return set.get();
    }
    return nullptr;
}

bool IsCurrentLevelWon() { return CurrentSet() && CurrentSet()->IsWon(); }

Level Level::Parse(std::string_view text) {
    // The first slash divides the text, and any later one stays in the name, where the check
    // against Names then decides.
    const std::size_t slash = text.find('/');
    if (slash == text.npos) throw Error("a level is written SET/NAME, not \"{}\"", text);
    Level level{&SetNamed(text.substr(0, slash)), std::string(text.substr(slash + 1))};
    if (!std::ranges::count(level.set->Names(), level.name)) throw Error("there is no level {}", text);
    return level;
}

Level Level::Current() {
    const LevelSet* set = CurrentSet();
    if (!set || !set->CurrentComponent()) throw Error("no level is shown");
    return {set, set->CurrentName()};
}

void Level::Open(Session& session, const std::function<void()>& requesting) const {
    if (!session.IsLaunched()) session.Launch();
    session.RequireRunning();
    Screens::DismissPopUps(session);
    set->Approach(session, name);
    // Called between the two so that whoever times the opening leaves out the launch, the pop-ups
    // and the play that leads to the level.
    if (requesting) requesting();
    set->Request(session, name);
    WaitUntilReady(session);
}

void Level::WaitUntilReady(Session& session) const {
    // The set is compared first, so the state of a mode that the game is not in is not read.
    const auto isReady = [&] { return CurrentSet() == set && set->IsReady() && Screens::IsSettled(); };
    // The wait may end at once, so without this step a level still on show from before could pass
    // for the new one.
    session.Step();
    // A pop-up ends this wait early, because it may be what keeps the level from getting ready. It
    // is dismissed and the wait begins again, so the two waits together can take twice the
    // patience, 20 game seconds.
    session.WaitUntil([&] { return isReady() || !Screens::FrontPopUp().empty(); });
    if (!isReady()) Screens::DismissPopUps(session);
    // The name is asked for only once the level is ready, as some sets cannot give it without a
    // level on show.
    if (!session.WaitUntil(isReady) || set->CurrentName() != name) {
        throw Error("{} did not open; the panels shown are {}", Title(), Screens::ShownPanelNames());
    }
}

std::vector<Level> FindLevels(const std::vector<std::string>& patterns) {
    std::vector<Level> levels;
    if (patterns.empty()) {
        for (const auto& set : AllSets()) AppendAll(*set, levels);
    }
    // Levels follow the order of the patterns and are not made unique: "normal" with "normal/2"
    // gives that level twice.
    for (const std::string& pattern : patterns) {
        if (pattern.find('/') == pattern.npos) {
            AppendAll(SetNamed(pattern), levels);
        } else {
            levels.push_back(Level::Parse(pattern));
        }
    }
    return levels;
}

}  // namespace tricklet::Drive
