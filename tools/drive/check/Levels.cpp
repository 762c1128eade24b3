/*
 * Checks levels by playing them and by comparing names with the play orders. `Playable` opens a
 * level, looks at its texts and has `Player` solve it while a hook measures what each touch hits;
 * the labels of the solved level come last. The two list checks look in opposite directions, from
 * listed names to levels and from winnable levels to the lists.
 */
#include "drive/check/Checks.h"
#include "drive/script/Player.h"
#include "drive/session/Screens.h"
#include "engine/Scene.h"

namespace tricklet::Drive::Checks {
namespace {

/// Canvas units.
constexpr float kLeastSide = 88;

// The tag covers everything below the node that has it: the search climbs until it meets the tag
// or runs out of parents.
bool IsMeantToBeTiny(Ref<Node> node) {
    return node && (node->tag == "tiny" || IsMeantToBeTiny(node->Parent()));
}

void TouchTarget(Vec2 point, Problems& problems) {
    const Ref<Node> hit = Screens::FrontHit(point);
    if (!hit || IsMeantToBeTiny(hit)) return;
    // Dividing by the canvas scale turns the size into canvas units: 60 wide at world scale 1 on a
    // canvas scaled by 0.5 is 120. Mirrored nodes have negative sizes, hence `abs` below. Rounding
    // lets 87.6 pass as 88, while 87.4 is reported as 87.
    const Vec2 size = hit->Size() * hit->WorldScale() / Scene::I().Canvas().Scale().x;
    const float side = std::round(std::min(std::abs(size.x), std::abs(size.y)));
    if (side >= kLeastSide) return;
    problems.Add(fmt::format("\"{}\" is only {} units on one side: make it {}, or tag it \"tiny\"",
                             hit->Name(), side, kLeastSide));
}

}  // namespace

void Playable(Session& session, const Level& level, Problems& problems) {
    level.Open(session);
    if (!level.CanBeWon()) return;

    const LevelInfo texts = level.set->TextsOf(level.name);
    if (texts.question.empty()) problems.Add("it has no question");
    if (!level.set->HintsInPicture(level.name) &&
        (texts.guides.empty() || std::ranges::count(texts.guides, "")))
        problems.Add("it lacks a hint");

    // The hook refers to this call's `problems`, so it must be gone before the function returns.
    // `Try` catches a failed solution, which lets the line that clears the hook run then too.
    session.beforeTouch = [&](Vec2 point) { TouchTarget(point, problems); };
    problems.Try("", [&] { Player::SolveAndWin(session); });
    session.beforeTouch = {};
    // Labels that only playing brings up.
    if (const auto shown = level.set->CurrentComponent()) Labels(shown->GetNode(), "when solved", problems);
}

void ListedLevelsExist(Problems& problems) {
    for (const auto& set : AllSets()) {
        const std::vector<std::string> names = set->Names();
        for (const std::string& name : set->ListedNames()) {
            if (!std::ranges::count(names, name))
                problems.Add(Level{set.get(), name}.Title() + " has no template");
        }
    }
}

void LevelsAreListed(const std::vector<Level>& levels, Problems& problems) {
    std::map<const LevelSet*, std::vector<std::string>> listed;
    std::vector<std::string> unlisted;
    for (const Level& level : levels) {
        // Each set is asked for its play order once, at its first level. The unlisted levels are
        // gathered into a single problem.
        auto found = listed.find(level.set);
        if (found == listed.end()) found = listed.emplace(level.set, level.set->ListedNames()).first;
        if (level.CanBeWon() && !std::ranges::count(found->second, level.name))
            unlisted.push_back(level.Title());
    }
    if (!unlisted.empty()) problems.Add(fmt::format("no play order leads to {}", fmt::join(unlisted, " ")));
}

}  // namespace tricklet::Drive::Checks
