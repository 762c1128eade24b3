#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pinch `mouseCell` bigger: once it reaches `showScale`, the man flees from it along `manRunPath` in
/// `manRunSP` seconds, growing to `manScale` as he comes closer. A one-finger tap on a piece is a cross,
/// unless it ends a pinch on the mouse.
///
/// `manIdle` is the man standing at the first point of the path, `manRun` the man running.
class Level_311 : public Puzzle {
    static constexpr float kWinDelay = 0.5f;

    Ref<OperateCell> mouseCell;
    std::vector<Ref<Node>> manRunPath;
    Ref<Node> manIdle, manRun;
    float minScale = 0.3f, maxScale = 2, showScale = 1, manRunSP = 1.2f, manScale = 1.5f;

    std::optional<Vec2> oriScale;
    std::vector<Vec2> runPathArray;
    /// The mouse was pinched since the last tap.
    bool isScale = false;

    void Bind(Fields& f) override {
        f("mouseCell", mouseCell)("manRunPath", manRunPath)("manIdle", manIdle)("manRun", manRun);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale)("manRunSP", manRunSP);
        f("manScale", manScale);
    }
    void Init() override {
        Puzzle::Init();
        isScale = false;
        if (!oriScale) {
            oriScale = mouseCell->Scale();
            for (const Ref<Node>& point : manRunPath) runPathArray.push_back(point->Position());
        }
        mouseCell->SetScale(*oriScale);
        manIdle->SetActive(true);
        manRun->SetActive(false);
        Animate(manRun).Kill();
        manIdle->SetPosition(runPathArray.at(0));
        manRun->SetPosition(runPathArray.at(0));
        manRun->SetScale(1);
    }

    void OnScale(float value) override {
        Puzzle::OnScale(value);
        if (win || mask || target != mouseCell) return;
        isScale = true;
        if (Pinch(mouseCell, value, minScale, maxScale) < showScale) return;
        Decide();
        manIdle->SetActive(false);
        manRun->SetActive(true);
        Animate(manRun).Scale(manScale, manRunSP).SetEase(Ease::Linear);
        Animate(manRun)
            .Path({runPathArray.begin() + 1, runPathArray.end()}, manRunSP)
            .SetEase(Ease::Linear)
            .OnComplete([this] { Solve(content, kWinDelay); });
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !target) return;
        if (!isScale) Fail(target);
        isScale = false;
    }
};
TRICKLET_COMPONENT(Level_311);

}  // namespace tricklet
