#pragma once

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "level/actors/BallController.h"
#include "level/actors/RabbitController.h"

namespace tricklet {

/// The root of a level's physics scene, where the level finds its actors. A scene sets only the fields
/// that its game needs.
class SpecialLevelScene : public Component {
public:
    /// Builds a scene at its place in the world: 1 m above the origin, at half size. The level hides
    /// and destroys it along with itself.
    static Ref<SpecialLevelScene> Create(const Template& scene);

    /// The player, and two more figures.
    Ref<RabbitController> RabitCtrl, HouseCtrl, monkyCtrl;
    /// The scene's left and end markers.
    Ref<Node> anchorL, anchorEnd;
    /// Where the figures start.
    Ref<Node> RaOri, MoOri, HouOri;
    /// Lies over a text.
    Ref<BoxCollider> textCollider;
    Ref<BallController> BallCtrl;
    /// Targets or limits.
    std::vector<Ref<Node>> Bottles;
    /// What enemies are made from.
    Template enemyObj;

    void Bind(Fields& f) override;
};

}  // namespace tricklet
