#include "levels/kit/NeedlePuzzle.h"

namespace tricklet {

/// Ten pins into a cushion that turns at `rSp` and turns back after a random `rMix` to `rMax` seconds.
/// Any tap throws. Each turn back cues "batted", for the scene to show who turned it.
class Level_195 : public NeedlePuzzle {
    Ref<OperateCell> ctrlCell;
    float rMix = 1, rMax = 7;
    float timmer = 0, timeCold = 0;

    void Bind(Fields& f) override {
        NeedlePuzzle::Bind(f);
        f("ctrlCell", ctrlCell)("rMix", rMix)("rMax", rMax);
    }
    void Init() override {
        NeedlePuzzle::Init();
        SpawnFirst();
        timeCold = Random::Float(rMix, rMax);
        timmer = 0;
    }
    void OnUpdate() override {
        NeedlePuzzle::OnUpdate();
        targetRect->SetRotation(targetRect->Rotation() + rSp * static_cast<float>(dir) * Time::kStep);
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        timmer = 0;
        dir = -dir;
        Cue("batted");
        timeCold = Random::Float(rMix, rMax);
    }
};
TRICKLET_COMPONENT(Level_195);

}  // namespace tricklet
