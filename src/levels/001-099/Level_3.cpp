#include "engine/Scene.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the answer against the left or the right side of the screen, and let go there.
class Level_3 : public Puzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;
    Ref<Node> tempBottom, resultRect;
    bool touchesSide = false;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("tempBottom", tempBottom)("resultRect", resultRect);
    }
    void Start() override {
        InitLimitCells(cellTrans);
        result->ColliderEnterAction.Connect(this, &Level_3::TriggetEnterAction);
        result->ColliderExitAction.Connect(this, &Level_3::TriggetExitAction);
    }
    void Init() override {
        Puzzle::Init();
        ShuffleHomes(cellTrans);
        touchesSide = false;
        tempBottom->SetPosition(Bottom->Position());
        tempBottom->SetAnchoredPosition(tempBottom->AnchoredPosition() + Vec2{0, resultRect->Size().y / 2});
    }
    /// The pieces stay clear of the bottom bar.
    void LimitCells(const std::vector<Ref<Node>>& cells) override {
        Rect area = PlayArea();
        area.min.y = tempBottom->Position().y;
        for (const auto& cell : cells) cell->SetPosition(area.Clamp(cell->Position()));
    }
    void TriggetEnterAction(const std::string& name) override { touchesSide |= IsSide(name); }
    void TriggetExitAction(const std::string& name) override { touchesSide &= !IsSide(name); }
    void OnRelease() override {
        if (!touchesSide) return;
        Solve();
        // It may have been pushed half off the screen, where its climb would not be seen.
        const float margin = result->GetNode().WorldBounds().Size().y / 3;
        const Vec2 at = result->Position();
        Glide(result, {std::clamp(at.x, margin, Scene::I().ScreenSize().x - margin), at.y}, 0.2f);
    }

    static bool IsSide(const std::string& name) { return name == "Left" || name == "Right"; }
};
TRICKLET_COMPONENT(Level_3);

}  // namespace tricklet
