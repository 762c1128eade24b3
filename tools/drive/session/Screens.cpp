#include "drive/session/Screens.h"

#include <fmt/format.h>

#include "app/boot/Managers.h"
#include "app/ui/UIManager.h"
#include "drive/session/Hand.h"
#include "engine/Scene.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/template/dialogs/BaseDialog.h"

namespace tricklet::Drive::Screens {
namespace {

using Kestrel::UIPanelManager;

/// The panels that are not pop-ups: `open` leaves these alone and dismisses every other.
constexpr std::string_view kBaseScreens[] = {"ThemeModulesPanel", "ThemeListPanel", "ThemeLevelPanel",
                                             "LoadingPanel",      "MainPanel",      "LevelPanel",
                                             "PlayPanel",         "SWPlayPanel",    "SWLevelPanel",
                                             "HerdBehaviorPanel", "HBCustomPanel"};
constexpr int kMostPopUps = 12;

/// Whether a panel, or a mode's dialog, which is no panel but which a finger must wait for as well, is moving
/// in view. Nothing under an inactive node is, so the walk leaves out a mode's list behind its level, which
/// it would otherwise go through at every step that waits for the level.
bool IsMovingBelow(const Node& node) {
    if (!node.IsActive()) return false;
    for (const auto& component : node.Components()) {
        const auto* panel = dynamic_cast<const Kestrel::UIPanelBase*>(component.get());
        const auto* dialog = dynamic_cast<const Modes::BaseDialog*>(component.get());
        if ((panel && panel->IsAnimating()) || (dialog && dialog->IsAnimating())) return true;
    }
    return std::ranges::any_of(node.ChildList(), [](const auto& child) { return IsMovingBelow(*child); });
}

bool IsInWorld(const Node& node) { return node.IsUnder(&Scene::I().World()); }

bool IsInView(const Node& node) {
    if (IsInWorld(node)) return IsOnScreen(CentreOf(node));
    const Rect bounds = node.WorldBounds();
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<Mask> mask = above->Get<Mask>();
        if (mask && mask->IsEnabled() && !above->WorldBounds().Overlaps(bounds)) return false;
    }
    return bounds.Overlaps({{}, Scene::I().ScreenSize()});
}

}  // namespace

bool IsPresent(const Node& node) {
    return node.IsActive() && !node.IsEnding() && !node.IsUnder(&Scene::I().Backstage());
}

bool IsVisible(const Node& node) {
    if (!IsPresent(node) || !node.ToWorld().Inverse()) return false;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (above->Opacity() <= 0) return false;
    }
    return IsInView(node);
}

Vec2 CentreOf(const Node& node) {
    if (IsInWorld(node)) return Scene::I().GetCamera().ToScreen(node.Position());
    return node.ToWorld().Point(node.LocalRect().Centre());
}

bool IsOnScreen(Vec2 point) { return Rect{{}, Scene::I().ScreenSize()}.Contains(point); }

bool IsClipped(const Node& node, Vec2 point) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<Mask> mask = above->Get<Mask>();
        if (mask && mask->IsEnabled() && !mask->AcceptsHit(point)) return true;
    }
    return false;
}

Ref<Node> FrontHit(Vec2 point) {
    const auto hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(Scene::I().Canvas().GetAllBelow<Text>(), [&](Ref<Text> label) {
        return label->IsRunning() && label->GetColor().a > 0 &&
               label->PlainText().find(text) != std::string::npos && IsVisible(label->GetNode());
    });
}

bool IsPanelUp(std::string_view name) {
    const auto panel = UIPanelManager::I().Find(name);
    return panel && panel->IsShown() && !panel->IsAnimating();
}

bool IsSettled() {
    if (Managers::I().IsStart() && UIManager::I().IsLoading()) return false;
    return !IsMovingBelow(Scene::I().Canvas());
}

bool IsPromptWaiting() { return !Managers::I().IsStart() && !FrontPopUp().empty(); }

std::string ShownPanelNames() {
    std::vector<std::string> names;
    for (const auto& panel : UIPanelManager::I().ShownPanels()) names.push_back(panel->PanelName());
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

std::string FrontPopUp() {
    std::string front;
    for (const auto& panel : UIPanelManager::I().ShownPanels()) {
        // A toast is in nobody's way, and would pass the back key on to the screen behind it.
        if (panel->Layer() == Kestrel::PanelLayer::overlay) continue;
        if (!std::ranges::count(kBaseScreens, panel->PanelName())) front = panel->PanelName();
    }
    return front;
}

void DismissPopUps(Session& session) {
    for (int count = 0; count < kMostPopUps; ++count) {
        session.WaitUntil(IsSettled);
        const std::string name = FrontPopUp();
        if (name.empty()) return;
        const auto& stack = UIPanelManager::I().PanelStack();
        if (!stack.empty() && stack.back() == name) Hand(session).Press(Key::Back);
        // A win screen, for one, has no way out that leads nowhere.
        if (FrontPopUp() == name) UIPanelManager::I().HidePanel(name);
    }
    throw Error("pop-ups keep coming: {}", ShownPanelNames());
}

}  // namespace tricklet::Drive::Screens
