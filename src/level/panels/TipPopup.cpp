#include "level/panels/TipPopup.h"

#include <utility>

#include "app/services/SDKManager.h"

namespace tricklet {

void TipPopup::Show(const Kestrel::Args& para) {
    askedForVideo_ = served_ = false;
    ColumnPopup::Show(para);
}

void TipPopup::Invoke(int id, const Kestrel::Args&) {
    if (id == kRefresh && IsActive()) UpdatePanel();
}

void TipPopup::OnHide() {
    ColumnPopup::OnHide();
    getTipBtn->OnHide();
    if (askedForVideo_ && !served_) SDKManager::AdjustEvent(leftToken_);
}

void TipPopup::AskForVideo(Callback<> paid) {
    if (!std::exchange(askedForVideo_, true)) SDKManager::AdjustEvent(askedToken_);
    served_ = false;
    offer.Take({this, [this, paid = std::move(paid)] {
                    paid();
                    Refresh();
                }});
}

}  // namespace tricklet
