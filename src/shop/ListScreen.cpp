/*
 * Binds a scrolling screen's header and column, fits them to the safe area, and handles closing
 * and the return to the top.
 */
#include "shop/ListScreen.h"

#include "app/audio/AudioManager.h"
#include "engine/ui/Layout.h"

namespace tricklet {

void ListScreen::Bind(Fields& f) {
    ScreenPanel::Bind(f);
    f("topContent", topContent_)("scrollRect", scrollRect_);
}

void ListScreen::InitLayout() {
    ScreenPanel::InitLayout();
    FitToSafeArea(topContent_, scrollRect_->Viewport());
}

void ListScreen::Dismiss() {
    AudioManager::PlayBtnClick();
    Close();
}

void ListScreen::ShowFromTop() {
    // Comes first, so that the scroll works on the column's new layout.
    Layouts::Rebuild(scrollRect_->Content());
    scrollRect_->ScrollToTop();
}

}  // namespace tricklet
