#pragma once

#include <vector>

#include "engine/motion/Tween.h"

namespace tricklet {

/// A line through points, measured so that it can be travelled at an even speed.
class Route {
public:
    Route(Vec2 start, const std::vector<Vec2>& waypoints, PathShape shape);

    /// The point at that fraction of the length.
    Vec2 At(float fraction) const;
    /// The fraction at which each waypoint lies.
    const std::vector<float>& WaypointFractions() const { return waypointFractions_; }

private:
    void Extend(Vec2 point);

    std::vector<Vec2> points_;
    /// From the start to each point.
    std::vector<float> distances_;
    std::vector<float> waypointFractions_;
};

}  // namespace tricklet
