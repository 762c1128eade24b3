#include "app/services/promotion/NativeAdOption.h"

namespace tricklet {

TRICKLET_COMPONENT(NativeAdOption);

void NativeAdOption::Init(Entry entry) {
    const bool sameApp = lastPkg_ == entry->adData.pkg;
    if (!sameApp) OnHide();
    optionData_ = std::move(entry);
    optionData_->detailImg = detailImg;
    lastPkg_ = optionData_->adData.pkg;
    if (!sameApp) Kestrel::NativeAdManager::I().SetSprite(optionData_);
}

void NativeAdOption::OnHide() {
    if (optionData_) optionData_->detailImg = nullptr;
    lastPkg_.reset();
    // The next app's icon may be slow to come, or never come.
    detailImg->SetSprite(placeholder_);
}

}  // namespace tricklet
