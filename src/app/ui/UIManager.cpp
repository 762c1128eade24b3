/*
 * Works out the space left for pop-ups and drives one loading panel from opening to closing.
 * `ShowLoading` opens it, `SetLoadingProcess` fills the first nine tenths of the bar, and
 * `EndLoading` animates the rest before it runs the caller's action. `loadingShow_` tells whether
 * a load still takes progress, `IsLoading` whether the panel is there to show it.
 */
#include "app/ui/UIManager.h"

#include "app/services/SDKManager.h"
#include "app/ui/LoadingPanel.h"
#include "engine/Scene.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

constexpr float kHeaderHeight = 122;
constexpr float kBarBeforeEnd = 0.9f;
constexpr float kEndSeconds = 0.2f;
/// The same number for every panel that shows the tips.
constexpr int kRefreshTips = 1;

}  // namespace

Vec2 UIManager::ScreenSize() const { return Scene::I().ScreenSize(); }

Vec2 UIManager::CanvasSize() const { return Scene::I().Canvas().Size(); }

UIManager::PopUpArea UIManager::RefreshPopUpHeight() const {
    const float top = UIPanelManager::I().GetSafeAreaTop() + kHeaderHeight;
    const float bottom = UIPanelManager::I().GetSafeAreaBottom() + SDKManager::GetBannerHeight();
    // Half the difference of the margins moves the middle: with no safe-area insets and a banner
    // of 100, (100 - 122) / 2 puts it 11 units below the screen's.
    return {CanvasSize().y - top - bottom, (bottom - top) / 2};
}

void UIManager::ShowLoading() {
    // A run-up left from the previous load would otherwise push the new panel's bar to the end.
    loadTweener_.Kill();
    loadingPanel_ = UIPanelManager::I().ShowPanel("LoadingPanel").As<LoadingPanel>();
    loadingShow_ = true;
}

bool UIManager::IsLoading() const { return IsLive(loadingPanel_) && loadingPanel_->IsShown(); }

void UIManager::SetLoadingProcess(float value) {
    if (loadingShow_ && IsLoading()) loadingPanel_->SetProcess(value * kBarBeforeEnd);
}

void UIManager::EndLoading(Callback<> action) {
    // Cleared before the run-up, so that late progress cannot pull the bar back, and `finish` can
    // tell whether `action` called `ShowLoading`.
    loadingShow_ = false;
    if (!IsLoading()) return action();

    const auto showProgress = [this](float value) {
        // Checked at each value, since `CloseLoading` may take the panel away during the run-up.
        if (IsLoading()) loadingPanel_->SetProcess(value);
    };
    const auto finish = [this, action = std::move(action)] {
        action();
        // The action may have begun the next load.
        if (!loadingShow_) CloseLoading();
    };
    loadTweener_.Kill();
    loadTweener_ = AnimateValue(loadingPanel_->GetProcess(), 1, kEndSeconds, showProgress)
                       .SetEase(Ease::InOutSine)
                       .OnComplete(finish);
}

void UIManager::CloseLoading() {
    loadingShow_ = false;
    if (IsLoading()) UIPanelManager::I().HidePanel("LoadingPanel", true);
}

void UIManager::RefreshTips() const {
    for (const char* panel : {"PlayPanel", "ShopPanel", "CheckInPanel"})
        UIPanelManager::I().Notification(panel, kRefreshTips);
}

}  // namespace tricklet
