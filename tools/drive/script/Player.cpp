// The order of steps, and those that wait and expect.

#include "drive/script/Player.h"

#include "drive/script/Conditions.h"
#include "drive/script/Values.h"
#include "drive/session/Screens.h"
#include "drive/sets/LevelSet.h"
#include "engine/assets/Content.h"

namespace tricklet::Drive {
namespace {

// Bounds `while` alone: a condition that still holds after this many rounds fails the step instead
// of hanging the run.
constexpr int kMostRounds = 10'000;

/// A failure that has its line already.
class StepFailed : public Error {
public:
    using Error::Error;
};

std::string_view NameOf(MarkKind kind) {
    return kind == MarkKind::Tick ? "a tick" : kind == MarkKind::Cross ? "a cross" : "a neutral mark";
}

}  // namespace

// Marks that the session already has count as judged, so `expect` looks only at those that come
// after this player was made.
Player::Player(Session& session, const Script& script, Units units)
    : session_(session), script_(script), units_(units), hand_(session), marksJudged_(session.marks.size()) {}

void Player::Play() { PlayAll(script_.steps); }

// Runs the solution with a Player of its own, so a script that says `solve` keeps its own units,
// hand and count of judged marks. Marks that the solution brings are therefore still fresh to that
// script's next `expect`.
void Player::Solve(Session& session) {
    session.RequireRunning();
    session.WaitUntil(Screens::IsSettled);
    const std::string address = Level::Current().SolutionAddress();
    // The Player holds only a reference to its script, so the script has to outlive Play.
    const Script solution = Script::Parse(Content::Read(address), address);
    try {
        Player(session, solution, Units::Reference).Play();
    } catch (const StepFailed& failure) {
        // A script that says `solve` adds its own line.
        throw Error("{}", failure.what());
    }
}

void Player::SolveAndWin(Session& session) {
    // Counted before the solution plays, so that the failures below can tell a solution that
    // brought no mark from one whose last mark can be named.
    const std::size_t before = session.marks.size();
    Solve(session);
    if (session.WaitUntil(IsCurrentLevelWon)) return;
    if (session.marks.size() == before) throw Error("the solution does not win, and brings no mark");
    throw Error("the solution does not win; its last mark is {}", NameOf(session.marks.back()));
}

void Player::PlayAll(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        try {
            PlayStep(step);
        } catch (const StepFailed&) {
            // Blocks nest through PlayAll, so a failure may pass here several times. Letting it
            // through as it is keeps the line of the innermost step; this handler must stay ahead
            // of the general one, which would add a line at each level.
            throw;
        } catch (const std::exception& error) {
            throw StepFailed("{}:{}: `{}`: {}", script_.name, step.line, step.text, error.what());
        }
    }
}

void Player::PlayStep(const Step& step) {
    if (session_.Setup().printLog) fmt::print(stderr, "{}:{}: {}\n", script_.name, step.line, step.text);
    Words words(step.text);
    const std::string_view verb = words.Next("the step");
    // The four share one Words, and the first that knows the verb does the step. Each must return
    // false before it reads anything, or the next would start in the middle of the step.
    if (!Control(verb, words, step) && !SetScene(verb, words) && !UseFingers(verb, words) &&
        !UsePhone(verb, words)) {
        throw Error("there is no step \"{}\"", verb);
    }
    words.End();
    // Asked after each step, so that an error the game logs is reported with the line of the step
    // during which it came up.
    session_.ThrowLoggedErrors();
}

bool Player::Control(std::string_view verb, Words& words, const Step& step) {
    if (verb == "repeat") {
        // The count is read once, before the first round; zero or less plays nothing.
        for (int left = NextInt(words, "the number of times"); left > 0; --left) PlayAll(step.body);
    } else if (verb == "if") {
        // Judging uses up a copy, so the step's own words are emptied here for the End in
        // PlayStep.
        PlayAll(Holds(std::exchange(words, Words(""))) ? step.body : step.otherwise);
    } else if (verb == "while") {
        // Kept unread: Holds takes its words by value, so each round judges the condition from its
        // start.
        const Words condition = std::exchange(words, Words(""));
        for (int round = 0; Holds(condition); ++round) {
            if (round == kMostRounds) throw Error("it still holds after {} rounds", round);
            const LocalTime before = session_.phone.Now();
            PlayAll(step.body);
            // A body that leaves the phone's clock where it was gets one step here, so that the
            // game moves on between two looks at the condition.
            if (session_.phone.Now() == before) session_.Step();
        }
    } else if (verb == "until") {
        Until(words);
    } else if (verb == "expect") {
        Expect(words);
    } else if (verb == "wait") {
        session_.Wait(NextNumber(words, "the time"));
    } else if (verb == "solve") {
        Solve(session_);
    } else if (verb == "print") {
        const std::string_view word = words.Next("the value");
        fmt::print(stderr, "{} is {}\n", word, AsText(Evaluate(word)));
    } else {
        return false;
    }
    return true;
}

bool Player::Holds(Words words) {
    const bool holds = Judge(words, session_, units_).holds;
    words.End();
    return holds;
}

void Player::Until(Words& words) {
    std::string_view text = words.Rest("the condition");
    float seconds = Session::kPatience;
    constexpr std::string_view kWithin = " within ";
    // Cuts a time off the end: `A within 3` waits up to 3 seconds for `A`. The last ` within `
    // counts, and none does when the text ends in a quote, so a quoted text with that word in it
    // stays whole. The time is evaluated, so it may be a path too.
    if (const std::size_t at = text.rfind(kWithin); at != text.npos && !text.ends_with('"')) {
        seconds = static_cast<float>(AsNumber(Evaluate(Trim(text.substr(at + kWithin.size())))));
        text = text.substr(0, at);
    }
    Words condition(text);
    if (session_.WaitUntil([&] { return Holds(condition); }, seconds)) return;
    // Judged once more, so that the message tells what is the case now that the time is up.
    throw Error("after {} s, {}", seconds, Judge(condition, session_, units_).found);
}

void Player::Expect(Words& words) {
    if (words.Take("tick")) return ExpectMark(MarkKind::Tick);
    if (words.Take("cross")) return ExpectMark(MarkKind::Cross);
    if (words.Take("neutral-mark")) return ExpectMark(MarkKind::Neutral);
    if (words.Take("no-mark")) return ExpectMark({});

    // Judge uses up the words that it reads, so the wait below needs this copy to start from.
    const Words condition = words;
    Finding finding = Judge(words, session_, units_);
    words.End();
    // A negative finding is taken as it stands at this moment. Any other gets time to come true,
    // and the last finding of the wait supplies the message.
    if (!finding.negative) {
        session_.WaitUntil([&] {
            Words again = condition;
            finding = Judge(again, session_, units_);
            return finding.holds;
        });
    }
    if (!finding.holds) throw Error("{}", finding.found);
}

void Player::ExpectMark(std::optional<MarkKind> kind) {
    if (!session_.IsLaunched()) throw Error("the game has not been launched");
    // Taken anew at each call, since marks may be added during the wait and a span kept from
    // before could point to old storage.
    const auto fresh = [&] { return std::span(session_.marks).subspan(marksJudged_); };
    // A kind is waited for, and marks of other kinds may come with it. Without a kind the answer
    // is given at once: no fresh mark may be there yet.
    const bool met =
        kind ? session_.WaitUntil([&] { return std::ranges::count(fresh(), *kind) > 0; }) : fresh().empty();
    if (!met) throw Error("there was {}", fresh().empty() ? "no mark" : NameOf(fresh().back()));
    // All fresh marks are used up, not just the one that matched. With 2 judged and a cross and a
    // tick since, `expect tick` sets this to 4, and a following `expect cross` needs a new cross.
    marksJudged_ = session_.marks.size();
}

float Player::NextNumber(Words& words, std::string_view what) {
    return static_cast<float>(AsNumber(Evaluate(words.Next(what))));
}

int Player::NextInt(Words& words, std::string_view what) {
    // Rounds to the nearest, halves away from zero: 2.5 gives 3.
    return static_cast<int>(std::lround(NextNumber(words, what)));
}

}  // namespace tricklet::Drive
