#include "framework/panels/StockPanels.h"

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::Kestrel {
namespace {

/// The pill is this much wider than its title.
constexpr float kTitleMargin = 130;
/// What the pill leaves of the card's width, so that it stays clear of the close button.
constexpr float kCornerRoom = 220;
/// From the top of the safe area to the middle of a screen's header.
constexpr float kHeaderDrop = 114;

}  // namespace

PopupPanel::PopupPanel() {
    panelLevel = PanelLevel::popup;
    transition = PanelTransition::pop;
}

void PopupPanel::OnAwake() {
    if (!TweenTarget) TweenTarget = GetNode().Find("card");
    if (const auto close = GetNode().Find("close"))
        close->Get<Button>()->onClick.Connect(this, &PopupPanel::Dismiss);
}

bool PopupPanel::Escape() {
    Dismiss();
    return true;
}

void PopupPanel::SetTitle(std::string title) {
    const Ref<Node> pill = GetNode().Find("titlePill");
    const Ref<Text> label = pill->Find("title")->Get<Text>();
    label->SetText(std::move(title));
    pill->SetWidth(std::min(label->PreferredSize().x + kTitleMargin, pill->Parent()->Size().x - kCornerRoom));
}

ScreenPanel::ScreenPanel() {
    panelLevel = PanelLevel::scene;
    transition = PanelTransition::slide;
}

void ScreenPanel::OnAwake() {
    if (!TweenTarget) TweenTarget = GetNode().Find("page");
    if (const auto back = GetNode().Find("header/back")) {
        // The button can still be tapped while the page slides out.
        back->Get<Button>()->onClick.Connect(this, [this] {
            if (IsShown()) Dismiss();
        });
    }
}

bool ScreenPanel::Escape() {
    Dismiss();
    return true;
}

void ScreenPanel::FitToSafeArea(Ref<Node> header, Ref<Node> list, float listDrop) {
    const float top = UIPanelManager::I().GetSafeAreaTop();
    const float bottom = UIPanelManager::I().GetSafeAreaBottom() + KestrelConector::I().GetBannerHeight();
    header->SetAnchoredPosition({0, -kHeaderDrop - top});
    list->SetOffsets({0, bottom}, {0, -listDrop - top});
}

void ScreenPanel::SetTitle(std::string title) {
    GetNode().Find("header/title")->Get<Text>()->SetText(std::move(title));
}

}  // namespace tricklet::Kestrel
