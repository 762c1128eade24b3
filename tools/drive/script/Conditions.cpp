/*
 * Reads a script's conditions word by word and judges them against the running game. Judge takes
 * one condition through Single, then joins it with what follows an `and` or `or`. Single picks the
 * judge by the leading keyword and leaves the rest to Comparison, which evaluates `$` and `@`
 * expressions. Each judge returns a Finding that says whether it holds, what was seen instead, and
 * whether it is a negative condition.
 */
#include "drive/script/Conditions.h"

#include <fmt/ranges.h>

#include "drive/script/Player.h"
#include "drive/script/Values.h"
#include "drive/session/Screens.h"
#include "drive/sets/LevelSet.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::Drive {
namespace {

/// Fields are floats, and scripts write decimals.
constexpr double kTolerance = 1e-4;

// Turns the result round but keeps the text of what was found, which is true either way. A double
// negation such as `not not-won` is positive again.
Finding Not(const Finding& finding) { return {!finding.holds, finding.found, !finding.negative}; }

/// What is not there makes a condition false, not wrong.
Finding UnlessAbsent(const std::function<Finding()>& judge) {
    try {
        return judge();
    } catch (const Absent& absent) {
        return {false, absent.what()};
    }
}

Finding Won() {
    return {IsCurrentLevelWon(), IsCurrentLevelWon() ? "the level is won" : "the level is not won"};
}

// `panel` asks for a panel that is fully up, while `no-panel` already objects to one that is
// merely shown. For a panel in between, both conditions are false.
Finding Panel(std::string_view name, bool mayAnimate) {
    const auto panel = Kestrel::UIPanelManager::I().Find(name);
    return {mayAnimate ? panel && panel->IsShown() : Screens::IsPanelUp(name),
            "the panels shown are " + Screens::ShownPanelNames()};
}

Finding Label(std::string_view word) {
    const bool shown = Screens::ShowsText(Unquote(word));
    return {shown, shown ? "a visible label holds it" : "no visible label holds it"};
}

// Without a wanted value it is enough that the key is stored. Otherwise type and value must both
// match, as variants of different types are never equal.
Finding Stored(std::string_view key, const std::optional<Store::Value>& wanted) {
    const auto value = Store::I().Find(Unquote(key));
    if (!value) return {false, "it is not stored"};
    // Quotes show in the message whether the store holds the text \"3\" or the number 3.
    const std::string_view quote = std::holds_alternative<std::string>(*value) ? "\"" : "";
    return {
        !wanted || value == wanted,
        std::visit([&](const auto& held) { return fmt::format("it is {0}{1}{0}", quote, held); }, *value)};
}

/// As a script writes it, or read from the game: `$count`, `$count+1`.
Store::Value WantedInStore(std::string_view text) {
    if (!text.starts_with('$') && !text.starts_with('@')) return ParseStoreValue(text);
    const Value value = Evaluate(text);
    if (const auto* words = std::get_if<std::string>(&value)) return *words;
    const double number = AsNumber(value);
    // Evaluated numbers are doubles, but the store's types matter in the comparison. With `$count`
    // at 2, `$count+1` gives 3.0 and is looked for as the int 3, while 2.5 becomes a float.
    if (number == std::trunc(number)) return static_cast<int>(number);
    return static_cast<float>(number);
}

Finding Native(Words& words, Session& session) {
    const std::int32_t key = ParseHostKey(words.Next("the key"));
    const std::string text = words.IsEmpty() ? "" : Unquote(words.Rest("the text"));
    if (session.HostMachine().HasReceived(key, text)) return {true, "the host received it"};
    // Asks again by key alone, only to tell a wrong text from a missing message.
    return {false, session.HostMachine().HasReceived(key)
                       ? "the host received that key, but not with that text"
                       : "the host did not receive it"};
}

// Part of a notice is enough, and any notice in the phone's list may match.
Finding Notice(std::string_view text, const Session& session) {
    const std::vector<std::string>& notices = session.phone.notices;
    const bool told = std::ranges::any_of(
        notices, [&](const std::string& notice) { return notice.find(text) != notice.npos; });
    if (notices.empty()) return {told, "the player was told nothing"};
    return {told, fmt::format("the player was told: {}", fmt::join(notices, "; "))};
}

Finding Visible(std::string_view word) {
    return UnlessAbsent([&] {
        const bool visible = Screens::IsVisible(*AsNode(Evaluate(word)));
        return Finding{visible, visible ? "it is visible" : "it is hidden"};
    });
}

Finding Reachable(std::string_view word, Units units) {
    return UnlessAbsent([&] {
        const Place place = Place::Aim(word, units);
        const Ref<Node> hit = Screens::FrontHit(place.point);
        // The front node may be the target or something inside it, such as a label on a button.
        // Anything else in front makes the place unreachable.
        return Finding{hit && hit->IsUnder(place.node), "a finger there hits " + AsText(Ref<Object>(hit))};
    });
}

// All three words are read before judging, so an absent place doesn't leave some of them behind
// for `and` or `or`. The distance is evaluated outside UnlessAbsent: if it is absent, that is an
// error and not a false condition.
Finding Near(Words& words, Units units) {
    const std::string_view a = words.Next("a place"), b = words.Next("a second place");
    const double limit = AsNumber(Evaluate(words.Next("the distance")));
    return UnlessAbsent([&] {
        const float distance = Distance(Place::Locate(a, units).point, Place::Locate(b, units).point);
        return Finding{distance <= limit, fmt::format("they are {:.0f} apart", distance)};
    });
}

bool AreEqual(const Value& a, const Value& b) {
    const auto *x = std::get_if<double>(&a), *y = std::get_if<double>(&b);
    // A float field that holds 0.1 differs from the double 0.1 by about 1.5e-9, which an exact
    // comparison would take for unequal.
    if (x && y) return std::abs(*x - *y) < kTolerance;
    const auto *p = std::get_if<Ref<Object>>(&a), *q = std::get_if<Ref<Object>>(&b);
    // Objects are compared by their nodes, so two components of the same node are equal.
    if (p && q && *p && *q) return AsNode(a) == AsNode(b);
    // Mixed kinds, texts and null objects are compared as they would be printed.
    return AsText(a) == AsText(b);
}

// Zero, a null object, no value and an empty text are false.
bool IsTrue(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number != 0;
    if (const auto* object = std::get_if<Ref<Object>>(&value)) return static_cast<bool>(*object);
    return !std::holds_alternative<std::monostate>(value) && !AsText(value).empty();
}

bool Relate(const Value& a, std::string_view relation, const Value& b) {
    if (relation == "==") return AreEqual(a, b);
    if (relation == "!=") return !AreEqual(a, b);
    if (relation == "<") return AsNumber(a) < AsNumber(b);
    if (relation == ">") return AsNumber(a) > AsNumber(b);
    // Only `<=` and `>=` can arrive here, because Comparison passes no other relations. The
    // tolerance applies to `==` and `!=` alone.
    return relation == "<=" ? AsNumber(a) <= AsNumber(b) : AsNumber(a) >= AsNumber(b);
}

// Takes either `left relation right` or a lone expression, which is then judged by IsTrue.
Finding Comparison(Words& words) {
    const std::string_view left = words.Next("the condition");
    for (const std::string_view relation : {"==", "!=", "<", ">", "<=", ">="}) {
        if (!words.Take(relation)) continue;
        const std::string_view right = words.Next("the value to compare with");
        return UnlessAbsent([&] {
            const Value a = Evaluate(left), b = Evaluate(right);
            return Finding{Relate(a, relation, b), fmt::format("they are {} and {}", AsText(a), AsText(b))};
        });
    }
    // A lone word has to read something from the game. Otherwise a misspelt keyword would be a
    // text that isn't empty, and so would always hold.
    if (left.find_first_of("$@") == left.npos) throw Error("\"{}\" is no condition", left);
    return UnlessAbsent([&] {
        const Value value = Evaluate(left);
        return Finding{IsTrue(value), "it is " + AsText(value)};
    });
}

Finding Single(Words& words, Session& session, Units units) {
    // Negates just the next condition: `not won and $count > 3` means (not won) and ($count > 3).
    if (words.Take("not")) return Not(Single(words, session, units));
    if (words.Take("won")) return Won();
    if (words.Take("not-won")) return Not(Won());
    if (words.Take("panel")) return Panel(words.Next("the panel"), false);
    if (words.Take("no-panel")) return Not(Panel(words.Next("the panel"), true));
    if (words.Take("text")) return Label(words.Rest("the text"));
    if (words.Take("no-text")) return Not(Label(words.Rest("the text")));
    if (words.Take("store")) {
        // The key is read in a statement of its own, since the order in which function arguments
        // are evaluated is not fixed.
        const std::string_view key = words.Next("the key");
        return Stored(key, WantedInStore(words.Rest("the value")));
    }
    if (words.Take("no-store")) return Not(Stored(words.Next("the key"), {}));
    if (words.Take("native")) return Native(words, session);
    if (words.Take("no-native")) return Not(Native(words, session));
    if (words.Take("notice")) return Notice(Unquote(words.Rest("the text")), session);
    if (words.Take("no-notice")) return Not(Notice(Unquote(words.Rest("the text")), session));
    if (words.Take("quit"))
        return {session.HasQuit(), session.HasQuit() ? "the game quit" : "the game runs on"};
    if (words.Take("level")) {
        // The title counts only when the set is ready and the screen is settled, so a level that
        // is still opening doesn't match.
        const bool ready = CurrentSet() && CurrentSet()->IsReady() && Screens::IsSettled();
        const std::string title = ready ? Level::Current().Title() : "no level";
        return {title == words.Next("the level"), title + " is ready for input"};
    }
    if (words.Take("visible")) return Visible(words.Next("the place"));
    if (words.Take("hidden")) {
        const Finding visible = Visible(words.Next("the place"));
        // Built by hand and not with Not, so the condition stays positive. Something that is
        // absent counts as hidden.
        return {!visible.holds, visible.found};
    }
    if (words.Take("reachable")) return Reachable(words.Next("the place"), units);
    if (words.Take("near")) return Near(words, units);
    // Comes last, so a keyword is never taken for the left side of a comparison.
    return Comparison(words);
}

}  // namespace

// Groups from the right, with no precedence between the two words: `a and b or c` means a and (b
// or c), so it is false whenever a is false, even if c holds.
Finding Judge(Words& words, Session& session, Units units) {
    if (!session.IsLaunched()) throw Error("the game has not been launched");
    Finding first = Single(words, session, units);
    const bool both = words.Take("and");
    if (!both && !words.Take("or")) return first;
    // Judged even when the first result already decides, so that all the words are read and the
    // message tells of both sides.
    const Finding rest = Judge(words, session, units);
    return {both ? first.holds && rest.holds : first.holds || rest.holds, first.found + "; " + rest.found,
            first.negative && rest.negative};
}

}  // namespace tricklet::Drive
