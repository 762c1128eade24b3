/*
 * Hands the shared check-in, bubble and task managers to the Install of their interfaces, and does
 * nothing else.
 */
#include "shop/ShopLayer.h"

#include "shop/bubble/BubbleManager.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/gift/TaskManager.h"

namespace tricklet {

void InstallShop() {
    ICheckInManager::Install(CheckInManager::I());
    IBubbleManager::Install(BubbleManager::I());
    ITaskManager::Install(TaskManager::I());
}

}  // namespace tricklet
