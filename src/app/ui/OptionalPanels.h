#pragma once

#include <string>

#include "engine/assets/Content.h"

namespace tricklet {

/// Whether this build has the panel. The shop's come with their own layer, and a
/// button that would lead to a missing one stays hidden.
inline bool PanelExists(const std::string& panelName) {
    return Content::Exists("UIPanel/" + panelName + ".prefab");
}

}  // namespace tricklet
