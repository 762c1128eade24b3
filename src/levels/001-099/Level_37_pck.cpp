#include "levels/kit/Reaction.h"
#include "levels/kit/UpturnPuzzle.h"

namespace tricklet {

/// `result` is inside one of `cellTrans`. Turning the phone over opens that one's lid and lets it out: tap
/// it.
class Level_37_pck : public UpturnPuzzle {
    Ref<OperateCell> result;
    /// The open lid.
    Ref<Node> openTran;
    /// Each has its lid at `LRCtrlAnchor`, and its first child is where the answer comes to rest.
    std::vector<Ref<OperateCell>> cellTrans;

    Ref<OperateCell> cover_;
    RoutineHandle fall_;

    void Bind(Fields& f) override { f("result", result)("openTran", openTran)("cellTrans", cellTrans); }
    void Init() override {
        UpturnPuzzle::Init();
        fall_.Stop();
        Deactivate({result, openTran});
        cover_ = cellTrans.at(Random::Index(cellTrans));
        openTran->SetPosition(cover_->LRCtrlAnchor->Position());
        result->SetPosition(cover_->Position());
        for (const Ref<Node>& node : Nodes{openTran, result, cover_}) node->BringToFront();
    }
    void OnUpturned() override {
        Activate({result, openTran});
        Reaction::CueBelow(cover_->GetNode(), "opened");
        fall_ = Glide(result, cover_->childrens.at(0)->Position(), 0.5f);
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_37_pck);

}  // namespace tricklet
