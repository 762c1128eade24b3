#include "levels/kit/HitEffect.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Bruno is too big for the doorway `checkCell`, and blows at the wall (the piece named "0") only make
/// numbers fly. Pinch him (`ctrlCell`) down to `showScale` or smaller, and drag him by `slimCell`, his
/// picture, into the doorway: he steps through to `winAnchor`.
class Level_227 : public Puzzle {
    static constexpr float kBackSeconds = 0.5f;
    static constexpr std::string_view kWall = "0";

    Ref<OperateCell> ctrlCell, slimCell, checkCell;
    std::vector<Ref<Node>> masters, damageTP_0;
    Ref<Node> winAnchor;
    Ref<HitEffect> hit;
    float minScale = 0.3f, maxScale = 2, showScale = 1;

    std::optional<Vec2> oriScale;
    Vec2 contentOriPos, cellOriPos;
    /// Small enough to pass; pinched during this touch; a blow is still shaking the scene.
    bool canWin = false, scaled = false, shark = false;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("slimCell", slimCell)("checkCell", checkCell)("masters", masters);
        f("damageTP_0", damageTP_0)("winAnchor", winAnchor)("hit", hit);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        if (!oriScale) {
            oriScale = ctrlCell->Scale();
            contentOriPos = content->Position();
            cellOriPos = ctrlCell->Position();
        }
        content->SetPosition(contentOriPos);
        hit->Init(content);
        ctrlCell->SetPosition(cellOriPos);
        ctrlCell->SetScale(*oriScale);
        ctrlCell->GetNode().BringToFront();
        slimCell->GetNode().SetLocalPosition({});
        slimCell->CanMove = true;
        canWin = shark = scaled = false;
    }

    void OnScale(float value) override {
        Puzzle::OnScale(value);
        if (win || mask || (target != ctrlCell && target != slimCell)) return;
        canWin = Pinch(ctrlCell, value, minScale, maxScale) <= showScale;
        scaled = true;
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !cell || cell == ctrlCell || scaled || cell->GetNode().Name() != kWall) return;
        slimCell->CanMove = false;
        shark = true;
        hit->Play(masters.at(0), HitEffect::Bump(damageTP_0), [this] {
            shark = false;
            slimCell->CanMove = true;
        });
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        scaled = false;
        if (shark || target != slimCell || win || mask) return;
        if (canWin && PieceUnder(slimCell) == checkCell) {
            ctrlCell->GetNode().SetSiblingIndex(1);  // behind the wall, in the doorway
            ctrlCell->SetPosition(winAnchor->Position());
            slimCell->GetNode().SetLocalPosition({});
            Solve(content);
            return;
        }
        Glide(slimCell, cellOriPos, kBackSeconds);
    }
};
TRICKLET_COMPONENT(Level_227);

}  // namespace tricklet
