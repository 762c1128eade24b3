/*
 * Runs the tip button that follows whether a rewarded video is ready, and fits a pop-up's card to
 * the room on screen. UpdateAdStatus switches the button's look when the listener added by
 * InitStyle is called. FitCard measures the content column, caps it with PopupMaxHeight and places
 * the card to match.
 */
#include "modes/spotwise/panels/SWPopups.h"

#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWLanguageManager.h"

namespace tricklet::Spotwise {

TRICKLET_COMPONENT(SWGetTipBtn);

namespace {

/// What the card's title and close button take above it, and the same below.
constexpr float kTitleRoom = 130;
const Color kReady = Color::Hex(0x8CD876);
constexpr Color kWaiting{0.90588236f, 0.90588236f, 0.90588236f, 1};

float Inset(float inset) { return std::max(inset, 0.f); }

}  // namespace

void SWGetTipBtn::Bind(Fields& f) { f("keyBgImg", keyBgImg)("waitText", waitText)("keyStyle3", keyStyle3); }

void SWGetTipBtn::InitStyle() {
    waitText->SetFontSize(48);
    waitText->SetActive(true);
    waitText->SetText(SWLanguageManager::GetCommonText("adwait"));
    // OnHide takes the listener off again, so the owner has to pair the two calls, as SWWinPanel
    // does.
    SWConector::AddIncentiveListener({this, &SWGetTipBtn::UpdateAdStatus}, true);
}

void SWGetTipBtn::UpdateAdStatus(bool ready) {
    keyBgImg->SetColor(ready ? kReady : kWaiting);
    keyStyle3->SetActive(ready);
    waitText->SetActive(!ready);
}

void SWGetTipBtn::OnHide() { SWConector::RemoveIncentiveListener(this); }

void SWPopup::Bind(Fields& f) {
    PopupPanel::Bind(f);
    f("contentLayout", contentLayout);
}

void SWPopup::Dismiss() {
    SWAudioManager::PlayBtnClick();
    Close();
}

float SWPopup::PopupMaxHeight() {
    const Kestrel::UIPanelManager& panels = Kestrel::UIPanelManager::I();
    const float top = Inset(panels.GetSafeAreaTop()) + 122;
    const float bottom = Inset(panels.GetSafeAreaBottom()) + SWConector::BannerHeight();
    // A canvas 1920 high with no insets and a banner of 100 leaves 1920 - 122 - 100 - 260 = 1438.
    return Kestrel::UIPanelManager::RealCanvasSize().y - top - bottom - 2 * kTitleRoom;
}

void SWPopup::FitCard() {
    Layouts::Rebuild(contentLayout);
    const float height = contentLayout->Size().y;
    const float fitted = std::min(height, PopupMaxHeight());
    // A column of 1600 under a limit of 1438 shrinks to about 0.9; a shorter one keeps scale 1.
    contentLayout->SetScale(fitted / height);
    TweenTarget->SetHeight(fitted);
    const Kestrel::UIPanelManager& panels = Kestrel::UIPanelManager::I();
    const float top = Inset(panels.GetSafeAreaTop()) + 122;
    const float bottom = Inset(panels.GetSafeAreaBottom()) + SWConector::BannerHeight();
    // Centres the card between bar and banner: 122 above and 100 below move it down by 11.
    TweenTarget->SetAnchoredPosition({0, -(top / 2 - bottom / 2)});
}

}  // namespace tricklet::Spotwise
