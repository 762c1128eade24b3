#include "levels/kit/UpturnPuzzle.h"

namespace tricklet {

/// `result` is squeezed into one of `cellTrans`. Turning the phone over lets it slide out and swell: tap it.
class Level_37_pop : public UpturnPuzzle {
    Ref<OperateCell> result;
    /// The answer slides to the `LRCtrlAnchor` of its own.
    std::vector<Ref<OperateCell>> cellTrans;

    Ref<OperateCell> cover_;
    RoutineHandle slide_;

    void Bind(Fields& f) override { f("result", result)("cellTrans", cellTrans); }
    void Init() override {
        UpturnPuzzle::Init();
        slide_.Stop();
        Animate(result).Kill();
        Deactivate(result);
        cover_ = cellTrans.at(Random::Index(cellTrans));
        result->SetPosition(cover_->Position());
        result->SetScale(1);
        result->BringToFront();
        cover_->BringToFront();
    }
    void OnUpturned() override {
        Activate(result);
        slide_ = Glide(result, cover_->LRCtrlAnchor->Position(), 1, {this, &Level_37_pop::Swell});
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }

    void Swell() {
        result->BringToFront();
        Animate(result).Scale(2, 1).SetEase(Ease::OutCubic);
        Cue("out");
    }
};
TRICKLET_COMPONENT(Level_37_pop);

}  // namespace tricklet
