#include "app/ui/LoadingPanel.h"

#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

}  // namespace

TRICKLET_COMPONENT(LoadingPanel);

void LoadingPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("processText", processText)("topBgRect", topBgRect)("botBgRect", botBgRect)("bar", bar);
}

void LoadingPanel::InitLayout() {
    UIPanelBase::InitLayout();
    const float scale = UIPanelManager::RealCanvasSize().x / UIPanelManager::StandardSize.x;
    topBgRect->SetScale(scale);
    botBgRect->SetScale(scale);
}

void LoadingPanel::UpdatePanel() {
    curProcess_ = 0;
    SetProcess(0);
    UIPanelBase::UpdatePanel();
}

void LoadingPanel::SetProcess(float value) {
    // Start-up is several loads in a row, each counting from 0 again: the sounds' load begins in the very
    // step that reported 90 %. A figure that followed them would drop back and hide that step, so it only
    // climbs.
    curProcess_ = std::max(curProcess_, Clamp01(value));
    // As floats, 0.8 times 0.9 falls a hair short of 72 %.
    processText->SetText(fmt::format("{}%", static_cast<int>(curProcess_ * 100 + 0.001f)));
    bar->SetAnchors({0, 0}, {curProcess_, 1});
}

}  // namespace tricklet
