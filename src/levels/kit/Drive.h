#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Routine.h"

namespace tricklet {

/// Moves `node` along the straight line from `from` to `to` in `seconds`, one step at a time, for as long as
/// `going` holds. It stays wherever it stops; with `arrive`, a drive that runs its full time ends on `to`.
Routine DriveAlong(Ref<Node> node, Vec2 from, Vec2 to, float seconds, std::function<bool()> going,
                   bool arrive = false);

}  // namespace tricklet
