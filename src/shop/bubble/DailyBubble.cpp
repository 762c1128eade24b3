/*
 * Shows the time left of a sale on a draggable bubble. StartInit must come first, as it stores the
 * sale, frees the bubble to move and shows it; Update then rewrites the label until the end has
 * passed, when it closes the bubble just as the close button does.
 */
#include "shop/bubble/DailyBubble.h"

#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/TimeText.h"
#include "shop/bubble/DragButton.h"

namespace tricklet {

TRICKLET_COMPONENT(DailyBubble);

void DailyBubble::Awake() {
    label_ = GetNode().Find("Text")->Get<Text>();
    GetNode().Find("close")->Get<Button>()->onClick.Connect(this, &DailyBubble::Close);
    Get<DragButton>()->onClick.Connect(
        this, [this] { Kestrel::UIPanelManager::I().ShowPanel("SpSaleOffPanel", {sale_}); });
}

void DailyBubble::StartInit(SpSaleInfo sale) {
    sale_ = std::move(sale);
    Get<DragButton>()->Loosen(anchors_.at(0), anchors_.at(1));
    SetActive(true);
}

void DailyBubble::Update() {
    // Empty until StartInit, so there is no end to count towards.
    if (!sale_) return;
    const Kestrel::TimeSpan left = sale_->dateTime - Device::I().Now();
    if (left < Kestrel::TimeSpan::zero()) return Close();
    label_->SetText(Kestrel::Utils::ToStringFormat(left, "mm\\:ss"));
}

void DailyBubble::Close() {
    Store::I().SetInt("DailyBubbleBtnHiddenKey", 1);
    SetActive(false);
}

}  // namespace tricklet
