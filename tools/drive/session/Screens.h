#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace tricklet::Drive {

class Session;

/// What a player sees on the screen.
namespace Screens {

/// Active, and part of the canvas or of a physics scene.
bool IsPresent(const Node& node);
/// Present, neither faded out nor shrunk to nothing, and at least partly on the screen and inside its masks.
bool IsVisible(const Node& node);
/// The screen point of the middle of the node's rectangle.
Vec2 CentreOf(const Node& node);
bool IsOnScreen(Vec2 point);
/// Whether a mask above the node cuts that screen point away.
bool IsClipped(const Node& node, Vec2 point);
/// The node that a finger on this point would hit, if any.
Ref<Node> FrontHit(Vec2 point);
/// Whether a visible label holds the text.
bool ShowsText(std::string_view text);

/// Shown, and done animating.
bool IsPanelUp(std::string_view name);
/// Nothing is loading, and no panel is coming or going.
bool IsSettled();
/// A pop-up asks something of the player before the game has started.
bool IsPromptWaiting();
/// "PlayPanel, SkipPanel", for messages.
std::string ShownPanelNames();

/// The front panel, unless it is one from which a level can be opened. Empty when there is none.
std::string FrontPopUp();
/// Closes pop-ups without taking what they offer, as far as possible with the back key.
void DismissPopUps(Session& session);

}  // namespace Screens

}  // namespace tricklet::Drive
