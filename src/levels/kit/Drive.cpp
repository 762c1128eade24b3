/*
 * Slides a node along a line, placing it by elapsed time.
 */
#include "levels/kit/Drive.h"

#include "engine/Time.h"

namespace tricklet {

Routine DriveAlong(Ref<Node> node, Vec2 from, Vec2 to, float seconds, std::function<bool()> going,
                   bool arrive) {
    for (float elapsed = 0; going() && elapsed <= seconds; elapsed += Time::kStep) {
        node->SetPosition(Lerp(from, to, Clamp01(elapsed / seconds)));
        co_yield NextStep{};
        if (!node) co_return;
    }
    // The last step may fall short of `seconds`, so the exact end is set here.
    if (arrive && going()) node->SetPosition(to);
}

}  // namespace tricklet
