#pragma once

#include <cmath>

#include "engine/input/Input.h"
#include "levels/kit/Nodes.h"

namespace tricklet {

/// A window of two halves that a sideways swipe opens and closes. Closed, a swipe left opens it to the left,
/// hiding the right half, and a swipe right opens it to the right, hiding the left half; a swipe back the
/// other way closes it again, and one the same way again changes nothing.
struct SwipeWindow {
    enum State { kOpenLeft = -1, kClosed = 0, kOpenRight = 1 };

    Ref<Node> left, right;
    /// Shown while the window is open, if there is one.
    Ref<Node> openMark;
    int state = kClosed;

    void Close() { Show(kClosed); }
    /// For `OnRelease` on the window: a release more than `limit` px to the side of `pressedAt` is a swipe.
    void Swipe(Vec2 pressedAt, float limit) {
        const float dx = Input::I().Pointer().x - pressedAt.x;
        if (std::abs(dx) <= limit) return;
        const int way = dx < 0 ? kOpenLeft : kOpenRight;
        Show(state == -way ? kClosed : way);
    }
    bool Open() const { return state != kClosed; }

private:
    void Show(int to) {
        state = to;
        left->SetActive(state != kOpenRight);
        right->SetActive(state != kOpenLeft);
        if (openMark) openMark->SetActive(Open());
    }
};

}  // namespace tricklet
