#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Put the phone on its charger for `timeCold` seconds without a break. Every piece dropped goes home with
/// a cross.
class Level_186 : public Puzzle {
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTrans;
    /// Seconds on the charger needed.
    float timeCold = 1;

    HoldTimer timmer;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans).Optional("timeCold", timeCold);
        f.State("charged", timmer.Elapsed());
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells(cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        timmer.Reset();
        PutHome(cellTrans);
        Activate(cellTrans);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        // On the charger counts whether the battery is still filling or already full.
        if (!win && timmer.Step(Input::I().IsCharging()) >= timeCold) Solve();
    }
    void OnRelease() override {
        if (const auto i = IndexInName(target, cellTrans.size()); i && cellTrans[*i] == target)
            Reject(target, 0.5f);
    }
};
TRICKLET_COMPONENT(Level_186);

}  // namespace tricklet
