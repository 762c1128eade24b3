#pragma once

#include <string>

#include "app/LevelType.h"
#include "app/services/SDKManager.h"

namespace tricklet {

/// Tell analytics that a theme's screen has been entered, and left.
inline void ReportThemeEntered(LevelType type) {
    SDKManager::OnEvent_Depth_LevelType(1, std::string(NameOf(type)));
}
inline void ReportThemeLeft(LevelType type) {
    SDKManager::OnEvent_Depth_LevelType(2, std::string(NameOf(type)));
}

}  // namespace tricklet
