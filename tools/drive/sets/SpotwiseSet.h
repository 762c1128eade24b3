/*
 * Declares the Spotwise level set, which has no fields: its answers come from constants, content
 * files and the game's shared managers, so separate instances see the same current level. Names
 * gives the listed levels whose template exists, whereas ListedNames gives the whole list.
 */
#pragma once

#include "drive/sets/LevelSet.h"

namespace tricklet::Drive {

/// The Spotwise mode, whose levels are named as its level order names them.
class SpotwiseSet final : public LevelSet {
public:
    LevelType Type() const override { return LevelType::spotwise; }
    std::vector<std::string> Names() const override;
    std::vector<std::string> ListedNames() const override;
    std::string ClassOf(const std::string& name) const override;
    std::string FolderOf(const std::string& name) const override;
    bool CanBeWon(const std::string&) const override { return true; }
    LevelInfo TextsOf(const std::string& name) const override;

    void WatchMarks(Session& session) const override;
    void Request(Session& session, const std::string& name) const override;

    std::string CurrentName() const override;
    Ref<Component> CurrentComponent() const override;
    bool IsReady() const override;
    bool IsWon() const override;
    void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const override;
    std::string RestartButton() const override { return "SWPlayPanel$botBulbResBtn"; }
};

}  // namespace tricklet::Drive
