#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/Manager.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet::Kestrel {

/// A pop-up that waits its turn.
struct PanelPopData {
    std::string PanelName;
    Args objs;
};

/// Owns every screen and pop-up. A panel is made from the template "UIPanel/NAME" on its first show,
/// and kept until a hide that destroys it. Operations on a panel that does not exist do nothing.
class UIPanelManager : public Manager {
public:
    static constexpr Vec2 StandardSize{1080, 1920};
    /// The resource group of panel templates.
    static constexpr int RES_PANEL_TYPE = -999;

    static UIPanelManager& I() { return Shared<UIPanelManager>(); }

    /// Makes the four layers under `canvas`. Showing one of `basePanels` starts the back-key stack
    /// afresh. The adapter is borrowed for as long as panels are used.
    void Init(IPanelAdapt& adapt, Ref<Node> canvas, std::vector<std::string> basePanels);
    /// Hands the back key to the most recently shown panel that wants it. Call it every step.
    void OnUpdate() override;

    /// Throws when there is no such template.
    Ref<UIPanelBase> ShowPanel(std::string panelName, const Args& data = {});
    /// A module's panel, whose template comes from its source on the connector.
    Ref<UIPanelBase> ShowPanel(int moduleType, std::string panelName, const Args& data = {});
    /// Shows the panel and moves it to another layer for good.
    Ref<UIPanelBase> ShowPanel(PanelLayer layer, std::string panelName, const Args& data = {});
    void HidePanel(const std::string& panelName, bool destroy = false);

    /// A command or a query to a panel that exists, shown or not.
    void Notification(std::string_view panelName, CommandId id, const Args& datas = {});
    Arg NotificationFunc(std::string_view panelName, CommandId id, const Args& datas = {});

    /// Whether the panel is on the screen, which includes its quit animation.
    bool CheckPanelShow(std::string_view panelName) const;
    /// The panel if it exists, shown or not.
    Ref<UIPanelBase> Find(std::string_view panelName) const;
    /// Those that are shown, from back to front.
    std::vector<Ref<UIPanelBase>> ShownPanels() const;
    /// The names that the back key would try, oldest first.
    const std::vector<std::string>& PanelStack() const { return panelStack_; }
    /// False when a panel took the last press of the back key.
    bool CanEscape() const { return canEscape_; }

    // Pop windows are shown one at a time: hiding one brings the next from the queue.

    void SetPopWindow(std::string panelName) { popWindows_.insert(std::move(panelName)); }
    void RemovePopWindow(const std::string& panelName) { popWindows_.erase(panelName); }
    void EnqueuePanelPop(PanelPopData data);
    void EnqueuePanelPop(std::string panelName, Args objs = {});
    void DequeuePanelPop();
    bool PopQueueIsClear() const { return popQueue_.empty(); }

    // Measures

    Ref<Node> CanvasRoot() const { return canvasRoot_; }
    /// Pixels to a canvas unit.
    static Vec2 CanvasScale() { return I().canvasRoot_->Scale(); }
    /// In canvas units.
    static Vec2 RealCanvasSize() { return I().canvasRoot_->Size(); }
    /// The size of the screen's safe area, in pixels.
    static Vec2 SaveArea();
    /// Canvas units to pixels.
    static float FixRectWithCanvas(float value) { return value * CanvasScale().y; }
    /// What layouts add for a notch or a home bar, in canvas units; -1 on a screen without one.
    float GetSafeAreaTop() const;
    float GetSafeAreaBottom() const;
    /// Whether the span between a top and a bottom marker reaches into the canvas.
    bool Visible(Ref<Node> tAn, Ref<Node> bAn) const;

    /// Throws before `Init`.
    IPanelAdapt& PanelAdapt() const;

private:
    using Manager::Init;

    Ref<UIPanelBase> Show(const std::string& panelName, const Args& data,
                          const std::function<Template()>& load);
    Ref<UIPanelBase> Create(const std::string& panelName, const Template& source);
    void MoveToLayer(UIPanelBase& panel, PanelLayer layer) const;
    void DropFromStack(const std::string& panelName);
    void OnLanguageChanged();

    IPanelAdapt* adapt_ = nullptr;
    Ref<Node> canvasRoot_;
    std::array<Ref<Node>, 4> layers_;
    std::map<std::string, Ref<UIPanelBase>, std::less<>> panels_;
    std::vector<std::string> panelStack_, basePanels_;
    std::set<std::string> popWindows_;
    std::deque<PanelPopData> popQueue_;
    bool canEscape_ = true;
};

}  // namespace tricklet::Kestrel
