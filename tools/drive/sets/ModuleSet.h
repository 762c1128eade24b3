/*
 * Declares the level set for themed modes that differ just in their configuration, so one class
 * serves them all. The configuration and the paths built from it never change after construction;
 * what does change lives in the module, which is looked up by type.
 */
#pragma once

#include "drive/sets/LevelSet.h"
#include "modes/template/module/Module.h"

namespace tricklet::Drive {

/// A themed mode whose levels are played on `Modes::GameMain`. They are named by resource number.
class ModuleSet final : public LevelSet {
public:
    explicit ModuleSet(Modes::ModeConfig config) : config_(std::move(config)) {}

    LevelType Type() const override { return static_cast<LevelType>(config_.typeNumber); }
    std::vector<std::string> Names() const override;
    std::vector<std::string> ListedNames() const override;
    std::string ClassOf(const std::string& name) const override;
    std::string FolderOf(const std::string& name) const override;
    bool CanBeWon(const std::string&) const override { return true; }
    LevelInfo TextsOf(const std::string& name) const override;
    // Agrees with TextsOf, which gives a jigsaw a title and no hint text.
    bool HintsInPicture(const std::string& name) const override { return IsJigsaw(name); }

    Ref<Node> MakeParentFor(std::string_view address) const override;

    void WatchMarks(Session& session) const override;
    void Request(Session& session, const std::string& name) const override;

    std::string CurrentName() const override;
    Ref<Component> CurrentComponent() const override;
    bool IsReady() const override;
    bool IsWon() const override;
    void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const override;
    std::string RestartButton() const override { return "@resetBtn"; }

private:
    // Looked up again on every call, so no reference to the module is kept here.
    Modes::Module& Mode() const { return Modes::Module::Named(config_.type); }
    std::string TemplateOf(const std::string& name) const;
    bool IsJigsaw(const std::string& name) const {
        return std::ranges::count(config_.jigsaws, std::stoi(name)) > 0;
    }

    // Must stay above paths_: members are initialised in the order they are declared, and paths_
    // reads config_.folder.
    const Modes::ModeConfig config_;
    const Modes::PathConstant paths_{config_.folder};
};

}  // namespace tricklet::Drive
