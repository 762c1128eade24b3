#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result`; any other piece is wrong. The pieces that may be dragged about start again where they began.
class Level_147 : public Puzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;
    /// Their places in their parents, recorded at the first `Init`.
    std::vector<Vec2> cellPos;

    void Bind(Fields& f) override { f("result", result)("cellTrans", cellTrans); }
    void Init() override {
        Puzzle::Init();
        if (cellPos.empty()) {
            for (const Ref<Node>& piece : cellTrans) cellPos.push_back(piece->LocalPosition());
        }
        for (std::size_t i = 0; i < cellTrans.size(); ++i) cellTrans[i]->SetLocalPosition(cellPos[i]);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == result) {
            Solve(result);
        } else if (cell) {
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_147);

}  // namespace tricklet
