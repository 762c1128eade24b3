#pragma once

#include "engine/draw/Graphic.h"

namespace tricklet {

/// Draws `Scene::World()` through the camera, at this place in the canvas's order. The camera always covers
/// the whole screen, whatever this node's rectangle; masks and opacity above it apply.
class WorldView : public Graphic {
public:
    void Draw(Painter& painter) const override;
};

}  // namespace tricklet
