#include "levels/kit/NeedlePuzzle.h"

namespace tricklet {

/// Ten pins into a small cushion, `resultCell`, that turns steadily. Spread it with two fingers: a bigger
/// cushion turns more slowly and has more room, while the pins in it keep their size.
class Level_196 : public NeedlePuzzle {
    Ref<OperateCell> resultCell;
    float minScale = 0.3f, maxScale = 2, showScale = 1;
    float needleScale = 1;
    bool scale = false;
    std::vector<Ref<Node>> tempNeedles;

    void Bind(Fields& f) override {
        NeedlePuzzle::Bind(f);
        f("resultCell", resultCell)("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("needleScale", needleScale);
    }
    void Init() override {
        NeedlePuzzle::Init();
        scale = false;
        tempNeedles.clear();
        resultCell->SetScale(showScale);
        needleScale = showScale;
        SpawnFirst();
    }
    float EdgeScale() const override { return needleScale; }
    bool CanThrow() const override { return !scale; }
    void OnStuck(Ref<Node> needle) override { tempNeedles.push_back(needle); }

    void OnUpdate() override {
        NeedlePuzzle::OnUpdate();
        targetRect->SetRotation(targetRect->Rotation() +
                                Time::kStep * (rSp * static_cast<float>(dir) * 0.8f / needleScale));
        for (const Ref<Node>& needle : tempNeedles) needle->SetScale(1 / needleScale);
    }
    void OnScale(float value) override {
        if (win || mask || target != resultCell) return;
        scale = true;
        needleScale = Pinch(resultCell, value, minScale, maxScale);
    }
    void OnRelease() override { scale = false; }
};
TRICKLET_COMPONENT(Level_196);

}  // namespace tricklet
