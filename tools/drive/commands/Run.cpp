/*
 * Plays each script file as a trial in a new session, and fails it if presets are still waiting
 * once the script has ended.
 */
#include "drive/commands/Commands.h"
#include "drive/commands/Trials.h"
#include "drive/script/Player.h"

namespace tricklet::Drive {

bool RunScripts(Context& context, const std::vector<std::string>& files) {
    std::vector<Trial> trials;
    for (const std::string& file : files) {
        const auto run = [&] {
            // Loading inside the trial makes an unreadable script fail alone, without stopping the
            // others.
            const Script script = Script::Load(file);
            Session session(context.graphics, context.setup);
            Player(session, script).Play();
            if (session.IsLaunched() && session.HasPresets()) {
                throw Error("a `store` after the last launch never reaches the game");
            }
        };
        trials.push_back({file, run});
    }
    // Scripts that share a store take turns.
    return RunTrials(trials, context.setup.dataFolder ? 1 : context.jobs);
}

}  // namespace tricklet::Drive
