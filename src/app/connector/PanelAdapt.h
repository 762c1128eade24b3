#pragma once

#include "framework/panels/IPanelAdapt.h"

namespace tricklet {

/// Reports the panels' comings and goings, and pauses the level while one covers it.
class PanelAdapt : public Kestrel::IPanelAdapt {
public:
    void OnEvent_Depth_PanelShow(const std::string& panelName, int panelLevel) override;
    void OnEvent_Depth_PanelHide(const std::string& panelName, int panelLevel) override;
    void OnPanelHideCompleted(const std::string& panelName) override;
    void OnPanelShowCompleted(const std::string& panelName) override;
};

}  // namespace tricklet
