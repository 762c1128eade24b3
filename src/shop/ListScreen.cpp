#include "shop/ListScreen.h"

#include "app/audio/AudioManager.h"
#include "engine/ui/Layout.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

/// From the top of the safe area.
constexpr float kHeaderDrop = 114, kListDrop = 200;

}  // namespace

void ListScreen::Bind(Fields& f) {
    ScreenPanel::Bind(f);
    f("topContent", topContent_)("scrollRect", scrollRect_);
}

void ListScreen::InitLayout() {
    ScreenPanel::InitLayout();
    const auto& panels = Kestrel::UIPanelManager::I();
    const float top = panels.GetSafeAreaTop();
    const float bottom = panels.GetSafeAreaBottom() + Kestrel::KestrelConector::I().GetBannerHeight();
    topContent_->SetAnchoredPosition({0, -kHeaderDrop - top});
    scrollRect_->Viewport()->SetOffsets({0, bottom}, {0, -kListDrop - top});
}

void ListScreen::Dismiss() {
    AudioManager::PlayBtnClick();
    Close();
}

void ListScreen::ShowFromTop() {
    Layouts::Rebuild(scrollRect_->Content());
    scrollRect_->ScrollToTop();
}

}  // namespace tricklet
