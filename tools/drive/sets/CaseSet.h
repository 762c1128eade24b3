/*
 * Presents the detective mode to the driver as a set of levels, each named by a case number. Files
 * and texts are found through paths_ alone, while marks, requests and the state of play go through
 * the mode's module, fetched anew by Mode at each use.
 */
#pragma once

#include "drive/sets/LevelSet.h"
#include "modes/detective/DetectiveModule.h"

namespace tricklet::Drive {

/// The Detective mode's cases, named by their numbers. A case is won when its last doubt is answered.
class CaseSet final : public LevelSet {
public:
    LevelType Type() const override { return LevelType::detective; }
    std::vector<std::string> Names() const override;
    std::vector<std::string> ListedNames() const override;
    std::string ClassOf(const std::string&) const override { return "Detective.DetectiveGame"; }
    std::string FolderOf(const std::string& name) const override;
    bool CanBeWon(const std::string&) const override { return true; }
    LevelInfo TextsOf(const std::string& name) const override;

    Ref<Node> MakeParentFor(std::string_view address) const override;

    // Adds a tick or a cross to the session's marks whenever the mode shows one.
    void WatchMarks(Session& session) const override;
    void Request(Session& session, const std::string& name) const override;

    std::string CurrentName() const override;
    Ref<Component> CurrentComponent() const override;
    bool IsReady() const override;
    /// Not without a heart.
    bool CanBePlayed() const override;
    bool IsWon() const override;
    void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const override;
    std::string RestartButton() const override { return "@resetBtn"; }

private:
    static Detective::DetectiveModule& Mode();
    // Built from the mode's configuration and not from its module, so cases can be listed without
    // going through Mode.
    const Modes::PathConstant paths_{Modes::DetectiveConfig().folder};
};

}  // namespace tricklet::Drive
