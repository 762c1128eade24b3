/*
 * Moves the continuation out of its field at the payment or at the hiding, whichever comes first,
 * so that the other finds it empty.
 */
#include "shop/gift/RewardPopup.h"

#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"

namespace tricklet {

void RewardPopup::Show(const Kestrel::Args& para) {
    getActionCall_ = para.Find<Callback<>>(0).value_or(nullptr);
    PopupPanel::Show(para);
}

void RewardPopup::PayAndClose(int tips, const std::string& reason) {
    // Must precede `Close`, or `OnHide` could still find the callback.
    ProfitManager::I().Reward(tips, {}, std::exchange(getActionCall_, {}));
    SDKManager::OnEventPX_Profit(tips, reason, 0);
    Close();
}

void RewardPopup::OnHide() {
    PopupPanel::OnHide();
    std::exchange(getActionCall_, {})();
}

}  // namespace tricklet
