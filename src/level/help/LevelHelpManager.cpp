/*
 * Files help views by template name under an inactive backstage node, and looks them up for
 * whoever shows them.
 */
#include "level/help/LevelHelpManager.h"

#include "engine/Scene.h"

namespace tricklet {

void LevelHelpManager::Init() {
    helpParent_ = Scene::I().Backstage().CreateChild("LevelHelpParent");
    helpParent_->SetActive(false);
}

void LevelHelpManager::ReloadLevelHelp(const std::string& key, Ref<LevelHelp> view) {
    if (!view) throw Error("the template {} has no LevelHelp", key);
    view->SetParent(helpParent_);
    // A second view under the same key takes the first one's place in the map.
    helpPairs_[key] = view;
}

Ref<LevelHelp> LevelHelpManager::GetLevelHelp(const std::string& name) const {
    // Asking for "36_1" finds "help_36_1".
    const auto found = helpPairs_.find("help_" + name);
    return found == helpPairs_.end() ? nullptr : found->second;
}

}  // namespace tricklet
