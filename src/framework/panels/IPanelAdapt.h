#pragma once

#include <string>

namespace tricklet::Kestrel {

/// From back to front.
enum class PanelLayer { bottom = 0, center = 1, top = 2, overlay = 3 };
/// What a panel reports: `none` nothing, `toggle` its shows, the others their shows and hides.
enum class PanelLevel { none = 0, scene = 1, toggle = 2, popup = 3 };
enum class PanelActionType { enter = 0, quit = 1 };

/// How panels tell the application what they do. A level is passed as its `PanelLevel` number.
class IPanelAdapt {
public:
    virtual ~IPanelAdapt() = default;

    virtual void OnEvent_Depth_PanelShow(const std::string& panelName, int panelLevel) = 0;
    virtual void OnEvent_Depth_PanelHide(const std::string& panelName, int panelLevel) = 0;
    /// After the quit animation.
    virtual void OnPanelHideCompleted(const std::string& panelName) = 0;
    virtual void OnPanelShowCompleted(const std::string& panelName) = 0;
};

}  // namespace tricklet::Kestrel
