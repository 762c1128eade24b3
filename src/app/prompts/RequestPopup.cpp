#include "app/prompts/RequestPopup.h"

#include "app/audio/AudioManager.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {

void RequestPopup::Bind(Fields& f) {
    ColumnPopup::Bind(f);
    f("GuideText", GuideText)("BackGameBtn", closeBtn);
}

void RequestPopup::RequestAndLeave(const std::function<void()>& request) {
    constexpr float kSecondsToLeave = 0.5f;
    if (IsLeaving()) return;
    request();
    leaving_ = After(kSecondsToLeave, [this] { Leave(); });
}

void RequestPopup::Leave() {
    Kestrel::UIPanelManager::I().ShowPanel("WinPanel");
    Close();
}

void RequestPopup::Dismiss() {
    AudioManager::PlayBtnClick();
    // Or the win screen would come a second time, over the next level.
    leaving_.Stop();
    Leave();
}

}  // namespace tricklet
