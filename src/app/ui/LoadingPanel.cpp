#include "app/ui/LoadingPanel.h"

#include "app/boot/Managers.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

constexpr float kUnseenSeconds = 0.6f;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

TRICKLET_COMPONENT(LoadingPanel);

void LoadingPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("processText", processText)("topBgRect", topBgRect)("botBgRect", botBgRect)("bar", bar)("picture",
                                                                                              picture);
}

void LoadingPanel::InitLayout() {
    UIPanelBase::InitLayout();
    const float scale = UIPanelManager::RealCanvasSize().x / UIPanelManager::StandardSize.x;
    topBgRect->SetScale(scale);
    botBgRect->SetScale(scale);
}

void LoadingPanel::UpdatePanel() {
    SetProcess(0);
    UIPanelBase::UpdatePanel();
}

void LoadingPanel::EnterAnimation() {
    UIPanelBase::EnterAnimation();
    if (!Managers::I().IsStart()) return;
    Animate(picture).Kill();
    picture->SetOpacity(0);
    Animate(picture).FadeAll(1, kFadeInSeconds).SetDelay(kUnseenSeconds);
}

void LoadingPanel::SetProcess(float value) {
    curProcess_ = value;
    // As floats, 0.8 times 0.9 falls a hair short of 72 %.
    processText->SetText(fmt::format("{}%", static_cast<int>(value * 100 + 0.001f)));
    // Start-up is several loads in a row, each counting from 0; a bar that followed them would flicker.
    furthest_ = std::max(furthest_, Clamp01(value));
    bar->SetAnchors({0, 0}, {furthest_, 1});
}

}  // namespace tricklet
