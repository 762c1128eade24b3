#include "level/gestures/SwipeTracker.h"

#include "engine/input/Input.h"

namespace tricklet {
namespace {

/// Points `current` the way of a move longer than `limit`, and tells whether that changed it.
bool Turn(slideVector& current, float move, float limit, slideVector negative, slideVector positive) {
    if (std::abs(move) <= limit) return false;
    const slideVector way = move < 0 ? negative : positive;
    return std::exchange(current, way) != way;
}

}  // namespace

SwipeTracker::Turns SwipeTracker::Track(const Touch& touch) {
    using enum slideVector;
    // A lift goes unseen under a lock, so a new finger starts afresh too.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) Forget();
    if (touch.phase != TouchPhase::Moved) return {};

    const Vec2 move = touch.delta;
    return {
        .upDown = Turn(currentUDVector, move.y, vectorLRLimit, down, up),
        .leftRight = Turn(currentLRVector, move.x, vectorLRLimit, left, right),
        .stroke = move.Length() > vectorLimit && Turn(currentVector, move.x, 0, left, right),
    };
}

}  // namespace tricklet
