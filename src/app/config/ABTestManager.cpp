/*
 * Puts the shared groups back to their defaults, then reads the native switches.
 */
#include "app/config/ABTestManager.h"

#include "app/config/OnlineParamManager.h"

namespace tricklet {

void ABTestManager::Init() {
    I() = {};
    OnlineParamManager::I().OnStart();
}

}  // namespace tricklet
