/*
 * Decides from the level, the configuration and saved values whether a bubble may come and what it
 * pays. OpenBubble asks LevelMayHaveBubble first and then reads the saved bubble number, which
 * moves on as bubbles come into view or are tapped. Each level whose bubble has paid is marked
 * under a key of its own.
 */
#include "shop/bubble/BubbleManager.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/progress/UserDataManager.h"
#include "app/text/LanguageManager.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

constexpr std::string_view kShowCountKey = "BubbleShowCountKey";
constexpr int kMostCounted = 10;
/// So many bubbles have a fixed worth.
constexpr int kIntroductory = 2;

std::string TakenKey(std::string_view levelName) { return fmt::format("BubbleRewardKey_{}", levelName); }

bool LevelMayHaveBubble() {
    const auto& config = ConfigManager::I().GetBubbleConfig();
    const LevelType type = UserDataManager::I().GetCurrentType();
    if (!config || !config->isOpen || type == LevelType::game99) return false;
    if (type == LevelType::normal && LevelManager::I().CurrentLevel() < config->lvLimit) return false;

    const std::string& level = LevelManager::I().CurrentLevelName();
    const auto& hints = LanguageManager::I().GetLevelGuideWithLevel(level).guides;
    // The level's tip status must be below its number of guides: with 3 guides, 2 passes and 3
    // does not.
    return BubbleData::IsCanBubble(level) && UserDataManager::I().GetLvTipsStatus(level) < std::ssize(hints);
}

}  // namespace

// Only a damaged save holds a count that was never written, which would overflow as it goes up.
int BubbleData::ShowCount() { return std::clamp(Store::I().GetInt(kShowCountKey, 1), 1, kMostCounted); }

void BubbleData::SetShowCount(int count) { Store::I().SetInt(kShowCountKey, std::min(count, kMostCounted)); }

bool BubbleData::IsCanBubble(std::string_view levelName) {
    return Store::I().GetInt(TakenKey(levelName)) != 1;
}

void BubbleData::BubbleRember(std::string_view levelName) { Store::I().SetInt(TakenKey(levelName), 1); }

int BubbleManager::OpenBubble() {
    if (!LevelMayHaveBubble()) return -1;
    if (BubbleData::ShowCount() <= kIntroductory) return BubbleData::ShowCount();
    return Random::Float(0, 1) < 0.5f ? 2 : 1;
}

// Goes straight to number 3, which ends the fixed worths even if the first bubble was the one
// tapped. It may also lower a count, say from 8 to 3, but OpenBubble treats every number above 2
// alike.
void BubbleManager::BubbleClick() { BubbleData::SetShowCount(kIntroductory + 1); }

}  // namespace tricklet
