/*
 * Passes each step's wheel turns and touches on to the handlers of nodes. Step keeps one Contact
 * per finger, which Begin creates, Move updates and End finishes before it is erased. Begin
 * bubbles up from the front hit twice, to find one node for presses and one for drags, and later
 * events go to these two wherever the finger moves.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Scene.h"

namespace tricklet {

namespace {

/// Canvas units that a finger may wander before it is dragging.
constexpr float kDragThreshold = 16;

using Takes = bool (PointerHandler::*)() const;
using Event = void (PointerHandler::*)(const PointerEvent&);
constexpr Takes kPresses = &PointerHandler::TakesPresses, kDrags = &PointerHandler::TakesDrags;

// Collects references before any handler is called, so that a call may change the node's
// components. A null node gives an empty list, which lets callers pass on a missing target
// unchecked.
std::vector<Ref<PointerHandler>> HandlersOn(Ref<Node> node, Takes takes) {
    std::vector<Ref<PointerHandler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning() && (handler->*takes)()) handlers.emplace_back(handler);
    }
    return handlers;
}

Ref<Node> Bubble(Ref<Node> node, Takes takes) {
    while (node && HandlersOn(node, takes).empty()) node = node->Parent();
    return node;
}

void Send(Ref<Node> node, Takes takes, Event call, const PointerEvent& event) {
    for (const Ref<PointerHandler>& handler : HandlersOn(node, takes)) {
        // An earlier handler in the list may have stopped this one, so it is asked again.
        if (handler->IsRunning()) Guarded([&] { (*handler.*call)(event); });
    }
}

Ref<Node> FrontHit(Vec2 point) {
    const auto hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

void SendWheel(const Input::WheelTurn& turn) {
    // The turn climbs from the front node until a handler accepts it.
    for (Ref<Node> node = FrontHit(turn.position); node; node = node->Parent()) {
        for (const Ref<PointerHandler>& handler : HandlersOn(node, kDrags)) {
            if (handler->OnWheel(turn.notches)) return;
        }
    }
}

}  // namespace

void PointerRouter::Step() {
    for (const Input::WheelTurn& turn : Input::I().WheelTurns()) Guarded([&] { SendWheel(turn); });
    for (const Touch& touch : Input::I().Touches()) {
        // A new finger gets an empty contact here, which Begin replaces. For a known one only
        // position and delta change, so the hit and the press position last.
        Contact& contact = contacts_[touch.finger];
        contact.event.position = touch.position;
        contact.event.delta = touch.delta;
        if (touch.phase == TouchPhase::Began) {
            contact = Begin(touch);
        } else if (touch.phase == TouchPhase::Moved) {
            Move(contact);
        } else if (touch.IsLifted()) {
            End(contact, touch.phase == TouchPhase::Ended);
            contacts_.erase(touch.finger);
        }
    }
}

PointerRouter::Contact PointerRouter::Begin(const Touch& touch) {
    const Ref<Node> hit = FrontHit(touch.position);
    Contact contact{.event = {.finger = touch.finger,
                              .position = touch.position,
                              .pressPosition = touch.position,
                              .hit = hit},
                    .pressed = Bubble(hit, kPresses),
                    .dragged = Bubble(hit, kDrags)};
    const auto catches = [](const Ref<PointerHandler>& handler) { return handler->CatchesFinger(); };
    // A caught finger begins its drag without waiting for the threshold. With `pressed` cleared,
    // the down below reaches no handler, nor do the up and click in End.
    if (std::ranges::any_of(HandlersOn(contact.dragged, kDrags), catches)) {
        contact.pressed = nullptr;
        contact.dragging = true;
        Send(contact.dragged, kDrags, &PointerHandler::OnBeginDrag, contact.event);
    }
    Send(contact.pressed, kPresses, &PointerHandler::OnPointerDown, contact.event);
    return contact;
}

void PointerRouter::Move(Contact& contact) {
    const PointerEvent& event = contact.event;
    if (!contact.dragged) return;
    if (!contact.dragging) {
        // The threshold is scaled to screen pixels: at a canvas scale of 2 the finger must travel
        // 32.
        if (Distance(event.position, event.pressPosition) < kDragThreshold * Scene::I().Canvas().Scale().x)
            return;
        contact.dragging = true;
        Send(contact.dragged, kDrags, &PointerHandler::OnBeginDrag, event);
        // Another node's press ends here, and clearing it prevents a second up and a click in End.
        // When one node takes both, the press goes on and may still click after the drag.
        if (contact.pressed != contact.dragged) {
            Send(std::exchange(contact.pressed, {}), kPresses, &PointerHandler::OnPointerUp, event);
        }
    }
    Send(contact.dragged, kDrags, &PointerHandler::OnDrag, event);
}

void PointerRouter::End(const Contact& contact, bool mayClick) {
    const PointerEvent& event = contact.event;
    // Decided before the up is sent, since its handlers may change what lies under the finger. Two
    // nulls also compare equal, but then Send has no handler to call.
    const bool clicked = mayClick && Bubble(FrontHit(event.position), kPresses) == contact.pressed;
    Send(contact.pressed, kPresses, &PointerHandler::OnPointerUp, event);
    if (clicked) Send(contact.pressed, kPresses, &PointerHandler::OnPointerClick, event);
    // A canceled touch ends its drag too; it only loses the click.
    if (contact.dragging) Send(contact.dragged, kDrags, &PointerHandler::OnEndDrag, event);
}

}  // namespace tricklet
