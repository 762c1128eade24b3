/*
 * Creates panels on first use, keeps them by name and sorts them into layers under the canvas. A
 * show pushes the panel's name on a stack, which the back key walks from the newest entry down,
 * and a hide takes one entry off. Pop-ups can also wait in a queue, where hiding a window named in
 * popWindows_ brings up the next. Init must come before the first show, since it provides the
 * adapter and the layers.
 */
#include "framework/panels/UIPanelManager.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "framework/connector/KestrelConector.h"
#include "framework/loading/ResourcesUtils.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::Kestrel {
namespace {

// The order matches PanelLayer, whose numbers index layers_.
constexpr std::array kLayerNames{"layerBottom", "layerCenter", "layerTop", "layerOverlay"};
/// Top bars have this much margin of their own, which may lie under the notch.
constexpr float kTopBarMargin = 28;
constexpr float kNoInset = -1;

}  // namespace

void UIPanelManager::Init(IPanelAdapt& adapt, Ref<Node> canvas, std::vector<std::string> basePanels) {
    adapt_ = &adapt;
    canvasRoot_ = canvas;
    basePanels_ = std::move(basePanels);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = canvas->CreateChild(kLayerNames[i]);
        layers_[i]->Stretch();
    }
    HostSDK::I18n::Instance().OnLanguageChanged.Connect(this, [this](const auto&) { OnLanguageChanged(); });
}

IPanelAdapt& UIPanelManager::PanelAdapt() const {
    if (!adapt_) throw Error("a panel was used before UIPanelManager::Init");
    return *adapt_;
}

void UIPanelManager::OnLanguageChanged() {
    // A copy, since a refresh may show or hide panels.
    for (const auto& [name, panel] : std::map(panels_)) {
        // Inactive panels can wait, because their next show sets the texts through UpdatePanel.
        if (panel && panel->IsActiveSelf()) panel->UpdateTextForce();
    }
}

Ref<UIPanelBase> UIPanelManager::ShowPanel(std::string panelName, const Args& data) {
    return Show(panelName, data,
                [&] { return ResourcesUtils::Load<Template>(RES_PANEL_TYPE, "UIPanel/" + panelName); });
}

Ref<UIPanelBase> UIPanelManager::ShowPanel(int moduleType, std::string panelName, const Args& data) {
    return Show(panelName, data, [&] { return KestrelConector::I().GetPanelObject(moduleType, panelName); });
}

Ref<UIPanelBase> UIPanelManager::ShowPanel(PanelLayer layer, std::string panelName, const Args& data) {
    const Ref<UIPanelBase> panel = ShowPanel(std::move(panelName), data);
    // The move also changes the panel's own layer, so a later show that names no layer leaves it
    // here.
    if (panel->Layer() != layer) MoveToLayer(*panel, layer);
    return panel;
}

Ref<UIPanelBase> UIPanelManager::Show(const std::string& panelName, const Args& data,
                                      const std::function<Template()>& load) {
    // A base panel cuts off the way back: showing base panel C over [A, B] leaves [C]. The panels
    // A and B themselves are not hidden by this.
    if (std::ranges::count(basePanels_, panelName) > 0) panelStack_.clear();
    panelStack_.push_back(panelName);

    Ref<UIPanelBase> panel = Find(panelName);
    if (panel) {
        panel->InitLayout();
    } else {
        panel = Create(panelName, load());
    }
    panel->Show(data);
    return panel;
}

Ref<UIPanelBase> UIPanelManager::Create(const std::string& panelName, const Template& source) {
    if (!source) throw Error("{}不存在", panelName);
    const auto panel = source.Instantiate<UIPanelBase>(canvasRoot_);
    MoveToLayer(*panel, panel->Layer());
    panel->SetScale(1);
    panel->GetNode().SetLocalPosition({});
    // The name is set before Initialized, so that PanelName already gives the key used in panels_.
    panel->panelName_ = panelName;
    panel->Initialized();
    panel->InitLayout();
    panels_[panelName] = panel;
    return panel;
}

void UIPanelManager::MoveToLayer(UIPanelBase& panel, PanelLayer layer) const {
    panel.panelLayer = layer;
    panel.GetNode().SetParent(layers_.at(static_cast<std::size_t>(layer)), Keep::LocalPose);
}

void UIPanelManager::HidePanel(const std::string& panelName, bool destroy) {
    const Ref<UIPanelBase> panel = Find(panelName);
    if (!panel) return;
    panel->Hide(destroy);
    // Code called from Hide may have replaced the entry, so it goes only if it still holds this
    // panel. A panel that slides out before its destruction is forgotten here already, and a show
    // in the meantime creates a new one.
    if (destroy && Find(panelName) == panel) panels_.erase(panelName);
    DropFromStack(panelName);
    if (popWindows_.contains(panelName)) DequeuePanelPop();
}

void UIPanelManager::DropFromStack(const std::string& panelName) {
    // Only the oldest entry goes: hiding A in [A, B, A] leaves [B, A], and OnUpdate discards the
    // other when it reaches it.
    const auto first = std::ranges::find(panelStack_, panelName);
    if (first != panelStack_.end()) panelStack_.erase(first);
}

void UIPanelManager::OnUpdate() {
    if (!Input::I().WasPressed(Key::Back)) return;
    canEscape_ = true;
    while (!panelStack_.empty()) {
        // This is a copy because Escape usually hides the panel, which erases the name from the
        // stack.
        const std::string name = panelStack_.back();
        // A panel that was shown twice and hidden once is still in the stack.
        const Ref<UIPanelBase> panel = Find(name);
        if (panel && panel->IsShown() && panel->Escape()) {
            canEscape_ = false;
            return;
        }
        // A panel that declines the key loses an entry just as a hidden one does, so the loop
        // moves on to those behind.
        DropFromStack(name);
    }
}

void UIPanelManager::Notification(std::string_view panelName, CommandId id, const Args& datas) {
    if (const auto panel = Find(panelName)) panel->Invoke(id.value, datas);
}

Arg UIPanelManager::NotificationFunc(std::string_view panelName, CommandId id, const Args& datas) {
    const auto panel = Find(panelName);
    return panel ? panel->InvokeFunc(id.value, datas) : Arg();
}

// Unlike IsShown, this stays true while the panel slides out.
bool UIPanelManager::CheckPanelShow(std::string_view panelName) const {
    const auto panel = Find(panelName);
    return panel && panel->IsActiveSelf();
}

Ref<UIPanelBase> UIPanelManager::Find(std::string_view panelName) const {
    const auto found = panels_.find(panelName);
    return found != panels_.end() ? found->second : nullptr;
}

// The order is from the bottom layer to the overlay, and by child order within a layer. Before
// Init the result is empty.
std::vector<Ref<UIPanelBase>> UIPanelManager::ShownPanels() const {
    std::vector<Ref<UIPanelBase>> shown;
    if (!canvasRoot_) return shown;
    for (const Ref<Node> layer : layers_) {
        for (const Ref<Node> child : layer->Children()) {
            const auto panel = child->Get<UIPanelBase>();
            if (panel && panel->IsShown()) shown.push_back(panel);
        }
    }
    return shown;
}

void UIPanelManager::EnqueuePanelPop(std::string panelName, Args objs) {
    EnqueuePanelPop(PanelPopData{std::move(panelName), std::move(objs)});
}

void UIPanelManager::EnqueuePanelPop(PanelPopData data) {
    popQueue_.push_back(std::move(data));
    // One that is only sliding out has already called for the next, so it doesn't count.
    const bool occupied = std::ranges::any_of(popWindows_, [&](const std::string& name) {
        const auto panel = Find(name);
        return panel && panel->IsShown();
    });
    if (!occupied) DequeuePanelPop();
}

void UIPanelManager::DequeuePanelPop() {
    if (popQueue_.empty()) return;
    // The entry leaves the queue before the show, which may itself enqueue or hide windows and so
    // get here again.
    const PanelPopData next = std::move(popQueue_.front());
    popQueue_.pop_front();
    ShowPanel(next.PanelName, next.objs);
}

Vec2 UIPanelManager::SaveArea() {
    const Insets insets = Device::I().SafeAreaInsets();
    // The result is in screen pixels, while the two insets below are in canvas units.
    return Scene::I().ScreenSize() - Vec2{insets.left + insets.right, insets.bottom + insets.top};
}

float UIPanelManager::GetSafeAreaTop() const {
    const float pixels = Device::I().SafeAreaInsets().top;
    // At a scale of 1.5, 84 pixels give 56 - 28 = 28. An inset smaller than the margin gives a
    // negative value, which lets a header move up: 15 pixels give 10 - 28 = -18.
    return pixels > 0 ? pixels / CanvasScale().y - kTopBarMargin : kNoInset;
}

float UIPanelManager::GetSafeAreaBottom() const {
    const float pixels = Device::I().SafeAreaInsets().bottom;
    return pixels > 0 ? pixels / CanvasScale().y : kNoInset;
}

bool UIPanelManager::Visible(Ref<Node> tAn, Ref<Node> bAn) const {
    const Rect canvas = canvasRoot_->LocalRect();
    // Only height counts, and a partial overlap is enough. With a canvas from -960 to 960, tAn at
    // -900 and bAn at -1100 pass, while tAn at -1000 fails.
    return canvasRoot_->ToLocal(tAn->Position()).y >= canvas.min.y &&
           canvasRoot_->ToLocal(bAn->Position()).y <= canvas.max.y;
}

}  // namespace tricklet::Kestrel
