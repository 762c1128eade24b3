#pragma once

#include <map>

#include "engine/Shared.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace tricklet {

/// Turns each step's touches into the calls of `PointerHandler`.
class PointerRouter {
public:
    static PointerRouter& I() { return Shared<PointerRouter>(); }

    void Step();

private:
    struct Contact {
        PointerEvent event;
        Ref<Node> pressed, dragged;
        bool dragging = false;
    };

    static Contact Begin(const Touch& touch);
    static void Move(Contact& contact);
    static void End(const Contact& contact, bool mayClick);

    /// By finger.
    std::map<int, Contact> contacts_;
};

}  // namespace tricklet
