#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/LevelType.h"

/// Decides which analytics events go out, and when.
namespace tricklet::EventManager {

// Online time and play time

void GlobalTimmerInit();
/// Once per step.
void TimmerAdd();
/// Opens a mode's play-time counter at 0.
void TimmerInit(LevelType mode);
void TimmerRemove(LevelType mode);
/// Reports a mode's play time and closes its counter. `atStart` prefers the time left in the store.
void EventTimmer(LevelType mode, bool atStart);

// Levels. `index` counts from 1; `finishType` is one of the connector's `LV_FINISHTYPE_` values.

void DepthLevelEnter(int index, std::string_view mode, std::string_view levelKey);
void DepthLevelEnter(int index, LevelType mode, std::string_view levelKey);
/// `tips` are the hints used. No report needs `levelCount`, the mode's length, at present.
void DepthLevelExit(int index, std::string_view mode, std::string_view levelKey, int finishType,
                    const std::vector<std::string>& tips, int levelCount);
void DepthLevelExit(int index, LevelType mode, std::string_view levelKey, int finishType,
                    const std::vector<std::string>& tips = {});

void DetectiveHeart(int index, std::string_view mode, std::string_view levelKey);
void DetectiveADUnlock();
void DailyCheckIn(int count);

/// Saves the counters, which also happens whenever one changes.
void SaveData();

}  // namespace tricklet::EventManager
