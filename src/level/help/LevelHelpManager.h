#pragma once

#include <map>
#include <string>

#include "engine/Shared.h"
#include "framework/Manager.h"
#include "level/help/LevelHelp.h"

namespace tricklet {

/// Keeps the current level's help views out of sight until the hint panel borrows them.
class LevelHelpManager : public Kestrel::Manager {
public:
    static LevelHelpManager& I() { return Shared<LevelHelpManager>(); }

    /// `key` is the template's name, such as "help_36" or "help_36_1".
    void ReloadLevelHelp(const std::string& key, Ref<LevelHelp> view);
    /// By the key without its "help_". None when the level has no such view.
    Ref<LevelHelp> GetLevelHelp(const std::string& name) const;
    /// Forgets the views; they go with the level's assets.
    void Release() { helpPairs_.clear(); }

protected:
    void Init() override;

private:
    std::map<std::string, Ref<LevelHelp>> helpPairs_;
    Ref<Node> helpParent_;
};

}  // namespace tricklet
