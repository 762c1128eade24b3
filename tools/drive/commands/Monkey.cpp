/*
 * Plays levels, or the whole app, with random input, and then checks that the game still works.
 * RunMonkey wraps each run in a Trial with a Session of its own and hands the trials to RunTrials.
 * InLevel fiddles with one level until its time is up, then restarts and solves it. InApp mixes
 * taps, fiddling, back presses, relaunches and solved levels, and at intervals requires that
 * FindWayOut reaches the home screen or quits.
 */
#include "drive/session/Monkey.h"

#include "drive/commands/Commands.h"
#include "drive/commands/Trials.h"
#include "drive/script/Player.h"
#include "drive/session/Screens.h"
#include "engine/Scene.h"

namespace tricklet::Drive {
namespace {

/// Actions between two searches for the way out, and tries that one search may take.
constexpr int kActionsInRound = 60, kTriesToGetOut = 300;

// Measures by the phone's clock, so the limit is in game time: 2.5 seconds put the end 2500 ms
// after the phone's present time. It refers to the session's phone and must not outlive the
// session.
class Countdown {
public:
    Countdown(const Session& session, float seconds)
        : phone_(session.phone),
          end_(phone_.Now() + std::chrono::milliseconds(std::llround(seconds * 1000.0))) {}
    bool IsRunning() const { return phone_.Now() < end_; }

private:
    const Phone& phone_;
    LocalTime end_;
};

// A won level counts as not being played, so InLevel opens it again and the fiddling goes on.
bool IsPlaying(const Level& level) {
    return CurrentSet() == level.set && level.set->IsReady() && level.set->CurrentName() == level.name &&
           !level.set->IsWon();
}

/// Solves the level that is open, once it can be played: a stock that fiddling has used up comes back with
/// time, as a player who has no video to watch waits for it.
void SolveAndWin(Session& session, const Level& level) {
    constexpr float kLongestRefill = 130;
    if (!session.WaitUntil([&] { return level.set->CanBePlayed(); }, kLongestRefill))
        throw Error("{} has not become playable in {} s", level.Title(), kLongestRefill);
    Player::SolveAndWin(session);
}

// Taps the restart button only if a finger can reach it, then compares components to learn whether
// that worked. The same component as before means that nothing was restarted, and the level is
// opened afresh.
void Restart(Session& session, const Level& level) {
    // A win that is on its way has blocked the buttons already.
    const std::string button = level.set->RestartButton();
    const Script press = Script::Parse(fmt::format("if reachable {0}\ntap {0}\nend", button), "restart");
    const Ref<Component> before = level.set->CurrentComponent();
    if (IsPlaying(level)) Player(session, press).Play();
    if (before && before == level.set->CurrentComponent()) {
        level.Open(session);
    } else {
        level.WaitUntilReady(session);
    }
}

void InLevel(Session& session, const Level& level, float seconds) {
    Monkey monkey(session, session.Setup().seed);
    level.Open(session);
    for (const Countdown time(session, seconds); time.IsRunning();) {
        monkey.Fiddle(level.set->CurrentComponent());
        if (session.HasQuit()) session.Launch();
        if (!IsPlaying(level)) level.Open(session);
    }
    if (!level.CanBeWon()) return;
    // Fiddling can leave a finger down, which must not disturb the tap on the restart button.
    Hand(session).PutDown();
    Restart(session, level);
    SolveAndWin(session, level);
}

bool IsAtHome() { return Screens::IsPanelUp("MainPanel") && Screens::IsSettled(); }

/// From wherever it is, the back key and the buttons must lead to the home screen or out of the game.
void FindWayOut(Session& session, Monkey& monkey) {
    // Even tries press the back key and odd ones tap something. After 300 tries without success
    // the next pass throws.
    for (int tries = 0; !session.HasQuit() && !IsAtHome(); ++tries) {
        if (tries == kTriesToGetOut) throw Error("there is no way out of {}", Screens::ShownPanelNames());
        session.WaitUntil(Screens::IsSettled);
        if (tries % 2 == 0) {
            Hand(session).Press(Key::Back);
        } else if (!session.HasQuit()) {
            monkey.TapSomething();
        }
    }
}

// Takes one random action. The bounds are cumulative: 0 to 54 taps, 55 to 87 fiddles, 88 to 93
// goes back, 94 and 95 change the video mode, 96 launches again, and 97 upwards opens a level and
// solves it if it can be won.
void Roam(Session& session, Monkey& monkey, const std::vector<Level>& levels) {
    const int kind = monkey.Roll(100);
    if (kind < 55) return monkey.TapSomething();
    if (kind < 88) return monkey.Fiddle(&Scene::I().Canvas());
    if (kind < 94) return Hand(session).Press(Key::Back);
    if (kind < 96) {
        const auto mode = static_cast<Host::VideoMode>(monkey.Roll(3));
        return session.HostMachine().SetVideoMode(mode);
    }
    if (kind < 97) return session.Launch();
    // Chance alone would never get past the first puzzles.
    const Level& level = levels[monkey.Roll(static_cast<int>(levels.size()))];
    Hand(session).PutDown();
    if (session.HasQuit()) return;
    level.Open(session);
    if (level.CanBeWon()) SolveAndWin(session, level);
}

void InApp(Session& session, const std::vector<Level>& levels, float seconds) {
    Monkey monkey(session, session.Setup().seed);
    session.Launch();
    const Countdown time(session, seconds);
    // Counting starts at 1, so the first search for the way out comes just before action 60, not
    // at the start.
    for (int action = 1; time.IsRunning(); ++action) {
        if (action % kActionsInRound == 0) FindWayOut(session, monkey);
        if (session.HasQuit()) session.Launch();
        Roam(session, monkey, levels);
    }
    FindWayOut(session, monkey);
}

}  // namespace

bool RunMonkey(Context& context, const MonkeyOptions& options) {
    const std::vector<Level> levels = context.Levels();
    if (levels.empty()) throw Error("there are no levels to play");
    std::vector<Trial> trials;
    const auto add = [&](std::string what, std::function<void(Session&)> play) {
        const auto run = [&context, play = std::move(play)] {
            try {
                Session session(context.graphics, context.setup);
                play(session);
            } catch (const std::exception& error) {
                // The seed goes into the message so that the same run can be repeated.
                throw Error("{} (--seed {})", error.what(), context.setup.seed);
            }
        };
        trials.push_back({std::move(what), run});
    };
    if (options.wholeApp) {
        // This is a single trial, so RunTrials keeps it in this process whatever the number of
        // jobs.
        add("app", [&](Session& session) { InApp(session, levels, options.seconds); });
    } else {
        for (const Level& level : levels) {
            add(level.Title(), [&](Session& session) { InLevel(session, level, options.seconds); });
        }
    }
    return RunTrials(trials, context.jobs);
}

}  // namespace tricklet::Drive
