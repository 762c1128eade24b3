#include "level/panels/ColumnPopup.h"

#include "app/audio/AudioManager.h"
#include "app/ui/UIManager.h"
#include "engine/ui/Layout.h"

namespace tricklet {
namespace {

/// For the title and the close button, which stick out above the card, and the same below.
constexpr float kMargins = 130;

}  // namespace

void ColumnPopup::Bind(Fields& f) {
    PopupPanel::Bind(f);
    f("contentLayout", column).Optional("_BackGameBtn", closeBtn);
}

void ColumnPopup::Dismiss() {
    AudioManager::PlayBtnClick();
    Close();
}

float ColumnPopup::MaxCardHeight() { return UIManager::I().RefreshPopUpHeight().height - kMargins; }

void ColumnPopup::FitCard() {
    Layouts::Rebuild(column);
    const float height = std::min(column->Size().y, MaxCardHeight());
    column->SetScale(height / column->Size().y);
    TweenTarget->SetHeight(height);
    TweenTarget->SetAnchoredPosition({0, UIManager::I().RefreshPopUpHeight().anchorY});
}

}  // namespace tricklet
