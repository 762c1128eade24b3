/*
 * Passes the panels' events on to the analytics, and tells PlayPanel when a panel has finished
 * coming or going. The panel's name is not looked at there, so each one counts alike.
 */
#include "app/connector/PanelAdapt.h"

#include "app/services/SDKManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {

void PanelAdapt::OnEvent_Depth_PanelShow(const std::string& panelName, int panelLevel) {
    SDKManager::OnEvent_Depth_PanelShow(panelName, panelLevel);
}

void PanelAdapt::OnEvent_Depth_PanelHide(const std::string& panelName, int panelLevel) {
    SDKManager::OnEvent_Depth_PanelHide(panelName, panelLevel);
}

// Sent without an argument, which sets it apart from the notice on showing.
void PanelAdapt::OnPanelHideCompleted(const std::string&) {
    Kestrel::UIPanelManager::I().Notification("PlayPanel", PlayNotice::Pause);
}

// The true marks the start of a pause. It goes out when the panel has fully appeared, not when it
// begins to.
void PanelAdapt::OnPanelShowCompleted(const std::string&) {
    Kestrel::UIPanelManager::I().Notification("PlayPanel", PlayNotice::Pause, {true});
}

}  // namespace tricklet
