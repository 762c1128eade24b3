#include "drive/commands/Commands.h"
#include "drive/commands/Trials.h"
#include "drive/script/Player.h"

namespace tricklet::Drive {
namespace {

/// Long enough for a fault in the win screen, or in what the level does behind it, to show.
constexpr float kAfterWinSeconds = 0.5f;

void SolveOnSeeds(Context& context, const Level& level, int seeds) {
    for (int i = 0; i < seeds; ++i) {
        const std::uint32_t seed = context.setup.seed + i;
        try {
            Session session(context.graphics, context.WithSeed(seed));
            level.Open(session);
            Player::SolveAndWin(session);
            session.Wait(kAfterWinSeconds);
        } catch (const std::exception& error) {
            throw Error("{} (--seed {})", error.what(), seed);
        }
    }
}

}  // namespace

bool SolveLevels(Context& context, int seeds) {
    std::vector<Trial> trials;
    for (const Level& level : context.Levels()) {
        if (level.CanBeWon())
            trials.push_back({level.Title(), [=, &context] { SolveOnSeeds(context, level, seeds); }});
    }
    return RunTrials(trials, context.jobs);
}

}  // namespace tricklet::Drive
