#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/LevelType.h"
#include "app/text/LevelInfo.h"
#include "engine/Component.h"

namespace tricklet::Drive {

class Session;

/// All that the driver knows about one mode's levels. A new kind of mode implements this and joins
/// `AllSets`. Everything but `Type` needs an engine, and all but `Names` a launched game.
class LevelSet {
public:
    virtual ~LevelSet() = default;

    virtual LevelType Type() const = 0;
    /// How levels are written, as in "normal/37_pop".
    virtual std::string_view Name() const { return NameOf(Type()); }
    /// The levels that have a template, in any order.
    virtual std::vector<std::string> Names() const = 0;
    /// The names that the mode's play order holds or may bring in, whether they exist or not.
    virtual std::vector<std::string> ListedNames() const = 0;
    virtual std::string ClassOf(const std::string& name) const = 0;
    /// The address of the folder that holds the level's `solution.play`, with its closing slash.
    virtual std::string FolderOf(const std::string& name) const = 0;
    /// False for an entry that is no puzzle, such as the end screen. It needs no hints and no solution.
    virtual bool CanBeWon(const std::string& name) const = 0;
    /// In the current language.
    virtual LevelInfo TextsOf(const std::string& name) const = 0;
    /// Its hint is shown in the level itself, and has no words.
    virtual bool HintsInPicture(const std::string& /*name*/) const { return false; }

    /// Builds what a template of this mode has to stand under, if it needs anything.
    virtual Ref<Node> MakeParentFor(std::string_view /*address*/) const { return {}; }

    /// Has the marks that this mode shows added to the session's. Called at every launch.
    virtual void WatchMarks(Session& session) const = 0;
    /// Brings the game to where a player asks for the level: for a level that only follows another, the
    /// other's play. The bench times the opening from `Request` on.
    virtual void Approach(Session& /*session*/, const std::string& /*name*/) const {}
    /// Asks the game for the level, and does not wait for it.
    virtual void Request(Session& session, const std::string& name) const = 0;

    // While the game is in this mode

    virtual std::string CurrentName() const = 0;
    /// The component whose fields `$field` names; none while no level is shown.
    virtual Ref<Component> CurrentComponent() const = 0;
    /// The level is shown and takes input.
    virtual bool IsReady() const = 0;
    /// A right move would count: false while the mode has a stock that has run out, which time refills.
    virtual bool CanBePlayed() const { return true; }
    virtual bool IsWon() const = 0;
    /// Brings up the screens that hold the level's hints and closing line, calling `look` with each.
    virtual void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const = 0;
    /// The place of the button that restarts the level, as a script writes it.
    virtual std::string RestartButton() const = 0;
};

std::span<const std::unique_ptr<LevelSet>> AllSets();
/// The set of the mode that the game is in; null when that mode has none.
const LevelSet* CurrentSet();
bool IsCurrentLevelWon();

/// One level of one set.
struct Level {
    const LevelSet* set = nullptr;
    std::string name;

    /// Reads "normal/37_pop". Throws when there is no such level.
    static Level Parse(std::string_view text);
    /// The level that is being played. Throws when there is none.
    static Level Current();

    std::string Title() const { return fmt::format("{}/{}", set->Name(), name); }
    std::string SolutionAddress() const { return set->FolderOf(name) + "solution.play"; }
    bool CanBeWon() const { return set->CanBeWon(name); }
    /// Launches the game if need be, dismisses pop-ups, and waits until the level takes input. `requesting`
    /// is called once the way to the level has been played, just before the level itself is asked for.
    void Open(Session& session, const std::function<void()>& requesting = {}) const;
    void WaitUntilReady(Session& session) const;
};

/// The levels that "SET" and "SET/NAME" patterns stand for; no pattern stands for all. Needs an engine.
std::vector<Level> FindLevels(const std::vector<std::string>& patterns);

}  // namespace tricklet::Drive
