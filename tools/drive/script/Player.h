#pragma once

#include "drive/script/Places.h"
#include "drive/script/Script.h"
#include "drive/script/Words.h"
#include "drive/session/Hand.h"
#include "drive/session/Session.h"

namespace tricklet::Drive {

/// Plays one script on a session.
class Player {
public:
    Player(Session& session, const Script& script, Units units = Units::Pixels);

    /// Throws an `Error` that gives the line of the step that failed.
    void Play();

    /// Plays the current level's `solution.play`.
    static void Solve(Session& session);
    /// The same, and throws unless the level is then won.
    static void SolveAndWin(Session& session);

private:
    void PlayAll(const std::vector<Step>& steps);
    void PlayStep(const Step& step);

    // Each of these reads the rest of a step and does it. False: the verb is not one of its own.

    bool Control(std::string_view verb, Words& words, const Step& step);
    bool SetScene(std::string_view verb, Words& words);
    bool UseFingers(std::string_view verb, Words& words);
    bool UsePhone(std::string_view verb, Words& words);

    void Expect(Words& words);
    void ExpectMark(std::optional<MarkKind> kind);
    void Until(Words& words);
    bool Holds(Words words);

    /// Lets what is loading or sliding in arrive first, as a player would.
    Place Aim(std::string_view word);
    Vec2 NextPoint(Words& words) { return Aim(words.Next("the place")).point; }
    static float NextNumber(Words& words, std::string_view what);
    static int NextInt(Words& words, std::string_view what);
    static Vec3 NextVector(Words& words);

    Session& session_;
    const Script& script_;
    Units units_;
    Hand hand_;
    /// How many of the session's marks have been accounted for.
    std::size_t marksJudged_;
};

/// An integer unless it is quoted or has a decimal point.
Store::Value ParseStoreValue(std::string_view text);
/// Decimal, or hexadecimal after "0x".
std::int32_t ParseHostKey(std::string_view text);

}  // namespace tricklet::Drive
