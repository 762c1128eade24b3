#pragma once

#include "drive/sets/LevelSet.h"

namespace tricklet::Drive {

/// A mode whose levels are `LevelBase` templates, played from a list on the play screen.
class ListSet final : public LevelSet {
public:
    explicit ListSet(LevelType type) : type_(type) {}

    LevelType Type() const override { return type_; }
    std::vector<std::string> Names() const override;
    std::vector<std::string> ListedNames() const override;
    std::string ClassOf(const std::string& name) const override;
    std::string FolderOf(const std::string& name) const override;
    bool CanBeWon(const std::string& name) const override;
    LevelInfo TextsOf(const std::string& name) const override;

    void WatchMarks(Session& session) const override;
    void Request(Session& session, const std::string& name) const override;

    std::string CurrentName() const override;
    Ref<Component> CurrentComponent() const override;
    bool IsReady() const override;
    bool IsWon() const override;
    void ShowTexts(Session& session, const std::function<void(const Node&)>& look) const override;
    std::string RestartButton() const override { return "PlayPanel$botBulbResBtn"; }

private:
    std::string TemplateOf(const std::string& name) const { return FolderOf(name) + name + ".prefab"; }
    std::optional<int> NumberOf(const std::string& name) const;
    /// Gives the game a play order that ends in this level, whatever the device and the test group.
    void AddToOrder(Session& session, const std::string& name) const;

    LevelType type_;
};

}  // namespace tricklet::Drive
