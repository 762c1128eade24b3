#include "levels/kit/UpturnPuzzle.h"

namespace tricklet {

/// Turning the phone over shows `result` on one of `cellTrans`: tap it.
class Level_36 : public UpturnPuzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override { f("result", result)("cellTrans", cellTrans); }
    void Init() override {
        UpturnPuzzle::Init();
        Deactivate(result);
        result->SetPosition(HomeOf(cellTrans.at(Random::Index(cellTrans))));
    }
    void OnUpturned() override { Activate(result); }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_36);

}  // namespace tricklet
