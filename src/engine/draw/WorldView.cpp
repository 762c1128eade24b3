#include "engine/draw/WorldView.h"

#include "engine/draw/Painter.h"

namespace tricklet {

TRICKLET_COMPONENT(WorldView);

void WorldView::Draw(Painter& painter) const {
    // Inside the world it would draw itself without end.
    if (!GetNode().IsUnder(&Scene::I().World())) painter.DrawWorld();
}

}  // namespace tricklet
