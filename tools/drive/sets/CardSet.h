#pragma once

#include "drive/sets/LevelSet.h"

namespace tricklet::Drive {

/// The daily card game, whose levels are the maps of its map list. A day plays the first map and then
/// one of the others, so a later map opens with the first one played and won; it is won with the day.
class CardSet final : public LevelSet {
public:
    LevelType Type() const override { return LevelType::tap; }
    std::string_view Name() const override { return "cards"; }
    std::vector<std::string> Names() const override { return ListedNames(); }
    std::vector<std::string> ListedNames() const override;
    std::string ClassOf(const std::string&) const override { return "HerdBehaviorPanel"; }
    std::string FolderOf(const std::string& name) const override;
    bool CanBeWon(const std::string&) const override { return true; }
    LevelInfo TextsOf(const std::string& name) const override;
    /// The game has no hints: the pointing hand of the first deal is all the help it gives.
    bool HintsInPicture(const std::string&) const override { return true; }

    void WatchMarks(Session& session) const override;
    /// For a later map, enters the game and wins the first map, which brings the later one in.
    void Approach(Session& session, const std::string& name) const override;
    void Request(Session& session, const std::string& name) const override;

    std::string CurrentName() const override;
    Ref<Component> CurrentComponent() const override;
    bool IsReady() const override;
    bool IsWon() const override;
    void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const override;
    /// The panel keeps its restart hidden: a lost day restarts from the result's button, and a day in
    /// play is opened anew.
    std::string RestartButton() const override { return "HerdBehaviorPanel$restartBtn"; }

private:
    /// The map's place in the list; throws when the list lacks it.
    int IndexOf(const std::string& name) const;
    /// Opens the game on the day that brings the map at that place second.
    static void Enter(Session& session, int index);
};

}  // namespace tricklet::Drive
