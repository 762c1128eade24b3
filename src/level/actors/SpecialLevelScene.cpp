/*
 * Places a level's physics scene in the world and ties its actor fields to the names that a
 * template uses for them.
 */
#include "level/actors/SpecialLevelScene.h"

#include "engine/Scene.h"

namespace tricklet {

TRICKLET_COMPONENT(SpecialLevelScene);

Ref<SpecialLevelScene> SpecialLevelScene::Create(const Template& scene) {
    const auto root = scene.Instantiate<SpecialLevelScene>(&Scene::I().World());
    root->SetPosition({0, 1});
    root->SetScale(0.5f);
    return root;
}

void SpecialLevelScene::Bind(Fields& f) {
    f.Optional("_RabitCtrl", RabitCtrl).Optional("_HouseCtrl", HouseCtrl).Optional("_monkyCtrl", monkyCtrl);
    f.Optional("anchorL", anchorL).Optional("anchorEnd", anchorEnd);
    f.Optional("RaOri", RaOri).Optional("MoOri", MoOri).Optional("HouOri", HouOri);
    f.Optional("textCollider", textCollider).Optional("_BallCtrl", BallCtrl);
    // These two are bound without Optional, unlike the fields above, so a template is expected to
    // carry both.
    f("_Bottles", Bottles)("_enemyObj", enemyObj);
}

}  // namespace tricklet
