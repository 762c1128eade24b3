/*
 * Hands the pieces' homes round at each start, then merges pieces as they are dropped on each
 * other. A release finds the piece beneath, and the merge hides the smaller, strikes it from the
 * remaining list and grows the larger. A tap reads only that list's length: with more than one
 * left it is wrong.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A piece dropped on another merges with it. Tap the one that is left at the end.
class Level_61 : public Puzzle {
    static constexpr float kGrowth = 0.2f, kGrowSeconds = 0.3f;

    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Node>> remaining_;
    /// What each piece's scale is, or is growing to.
    std::map<ObjectId, float> scales_;
    /// The scale that goes with each piece's own home.
    std::vector<float> homeScales_;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans);
        f.State("remaining", remaining_);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        // Read once only, because a later start would find scales that merging has grown.
        if (homeScales_.empty()) {
            for (const Ref<Node>& piece : cellTrans) homeScales_.push_back(piece->Scale().x);
        }
        const int count = std::ssize(cellTrans), shift = Random::Index(cellTrans);
        std::vector<Vec2> homes;
        homes.reserve(cellTrans.size());
        for (const Ref<Node>& piece : cellTrans) homes.push_back(HomeOf(piece));
        for (int i = 0; i < count; ++i) {
            // Rotating fills each home once: with 4 pieces and a shift of 1, homes 0 to 3 take
            // pieces 1, 2, 3 and 0.
            const Ref<Node> piece = cellTrans[(i + shift) % count];
            Animate(piece).Kill();
            piece->SetPosition(homes[i]);
            piece->SetScale(homeScales_[i]);
            scales_[piece.Id()] = homeScales_[i];
        }
        Activate(cellTrans);
        remaining_ = cellTrans;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) remaining_.size() > 1 ? Fail(cell) : Solve(cell);
    }
    void OnRelease() override {
        if (!target || !target->GetNode().IsActive()) return;
        Ref<OperateCell> other = UiHitted(target->Position(), 0);
        // The topmost hit may be the dropped piece itself, so look beneath it.
        if (!other || other == target) other = PieceUnder(target);
        if (other && other != target) Merge(target, other);
    }

    void Merge(Ref<Node> smaller, Ref<Node> larger) {
        // At equal scales there is no swap, and the dropped piece vanishes.
        if (scales_[smaller.Id()] > scales_[larger.Id()]) std::swap(smaller, larger);
        smaller->SetActive(false);
        std::erase(remaining_, smaller);
        Animate(larger).Kill();
        Animate(larger).Scale(scales_[larger.Id()] += kGrowth, kGrowSeconds);
        Cue("merged");
    }
};
TRICKLET_COMPONENT(Level_61);

}  // namespace tricklet
