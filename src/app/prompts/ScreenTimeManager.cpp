/*
 * Shows the screen-time pop-up at start until the native side has once reported success.
 * CheckResult writes the stored key, so a pop-up that was merely closed comes back at the next
 * Init.
 */
#include "app/prompts/ScreenTimeManager.h"

#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

constexpr const char* kDoneKey = "ScreenTimeRewardKey";
constexpr int kSucceeded = 1;

}  // namespace

bool ScreenTimeManager::CanPop() { return !Store::I().Has(kDoneKey); }

void ScreenTimeManager::Init(Callback<> done) {
    if (!CanPop()) return done();
    completedCall_ = std::move(done);
    // Read before the pop-up is shown, which asks Ignore whether it may be closed.
    ignore_ = SDKManager::GetOnlineParam("ScreenTimeIgnore") == "1";
    Kestrel::UIPanelManager::I().ShowPanel("ScreenTimePanel");
}

void ScreenTimeManager::CheckResult(int state) {
    if (state != kSucceeded || !CanPop()) return;
    Kestrel::UIPanelManager::I().HidePanel("ScreenTimePanel", true);
    // InvokeAction empties completedCall_ as it runs it, so this call and the panel's OnHide
    // cannot run it twice.
    InvokeAction();
    Store::I().SetInt(kDoneKey, 1);
}

void ScreenTimeManager::Attent() { Kestrel::UIPanelManager::I().ShowPanel("ScreenTimeAttentPanel"); }

}  // namespace tricklet
