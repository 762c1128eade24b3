#pragma once

#include <random>

#include "drive/session/Hand.h"
#include "engine/Node.h"

namespace tricklet::Drive {

/// Works the phone at random. It has its own generator, so it takes none of the game's numbers.
class Monkey {
public:
    Monkey(Session& session, std::uint32_t seed) : session_(session), hand_(session), random_(seed) {}

    /// One gesture, shake or key. It presses no button outside `playground`, and never the back key.
    void Fiddle(Ref<Node> playground);
    /// Taps any button or piece that a finger can reach.
    void TapSomething();
    /// From 0 up to but not including `count`.
    int Roll(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

private:
    float Between(float from, float to);
    Vec2 AnyPoint();
    /// Mostly on something that answers fingers.
    Vec2 PointIn(Ref<Node> playground);
    std::vector<Vec2> Targets(const Node& playground) const;
    void UseFingers(Ref<Node> playground);
    void UseSeveralFingers(Ref<Node> playground);
    void UsePhone();

    Session& session_;
    Hand hand_;
    std::mt19937 random_;
};

}  // namespace tricklet::Drive
