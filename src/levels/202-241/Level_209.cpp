#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A drag that starts on `result` wipes away every road piece that the finger passes over on the way; once
/// all are gone, a tap on `result` wins. A tap on it before that, or on anything else, is a cross.
///
/// Each road piece is named "road" and must lie where the finger passes, beneath the dragged piece.
class Level_209 : public Puzzle {
    static constexpr std::string_view kRoad = "road";

    Ref<OperateCell> result;
    std::vector<Ref<OperateCell>> roadCells;

    bool erasure = false;
    /// The road pieces wiped so far, each once.
    std::vector<Ref<OperateCell>> erasureCells;
    Ref<OperateCell> obj;

    void Bind(Fields& f) override {
        f("result", result)("roadCells", roadCells);
        f.State("erasure", erasure);
    }
    void Init() override {
        Puzzle::Init();
        erasure = false;
        Activate(roadCells);
        erasureCells.clear();
    }
    void OnErasure() override {
        if (target == result) erasure = true;
    }
    void OnDrag() override {
        if (!erasure) return;
        obj = UiHitted(Input::I().Pointer(), 1);
        if (!obj || obj->GetNode().Name() != kRoad) return;
        if (std::ranges::count(erasureCells, obj) == 0) erasureCells.push_back(obj);
        Deactivate(obj);
    }
    void OnRelease() override { erasure = false; }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell == result && erasureCells.size() >= roadCells.size()) {
            Solve(result);
        } else {
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_209);

}  // namespace tricklet
