/*
 * Shows the pack panel or carries straight on, so `then` is either called here or handed to the
 * panel.
 */
#include "shop/gift/TaskManager.h"

#include "app/config/ConfigManager.h"
#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "engine/Random.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

bool DrawsPack(int level) {
    const auto& gifts = ConfigManager::I().GetCurrentAdGiftConfig();
    if (!gifts || !gifts->pckPlusConfig.isOpen) return false;
    // A player with exactly `keysLimit` tips still qualifies; one more rules the pack out.
    if (ProfitManager::I().Tips() > gifts->pckPlusConfig.keysLimit) return false;
    const auto pack = gifts->levelPckDetailPair.find(level);
    // The dice are rolled last, only for a level that has a pack and may open it.
    return pack != gifts->levelPckDetailPair.end() && SDKManager::CanOpenAdGift(level) &&
           Random::Float(0, 1) <= pack->second.appearRate;
}

}  // namespace

void TaskManager::OpenCurrentPckPanel(Callback<> then) {
    if (!DrawsPack(LevelManager::I().CurrentLevel())) return then();
    Kestrel::UIPanelManager::I().ShowPanel("PckPanel", {then});
}

}  // namespace tricklet
