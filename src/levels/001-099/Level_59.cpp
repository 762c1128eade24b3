#include <set>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap things in order: first `firutLimit` different ones with "fruit" in their names, in any order, then the
/// shapes one by one. Each tap leaves a marker, and a wrong order shows only when the taps have run out.
class Level_59 : public Puzzle {
    /// The markers, in the order of the taps. Each keeps to its piece the offset that it has from `refer`.
    std::vector<Ref<Node>> guides;
    Ref<Node> refer;
    std::vector<Ref<Node>> cellTrans;
    /// The value of `index` that ends the sequence.
    int NumResult = 5;
    int firutLimit = 0;
    /// Whose rule holds: 59 or 89.
    int Level = 59;

    /// How far the sequence has come, and the taps made.
    int index = 0, result = 0;
    std::set<ObjectId> firutCells, targetList;

    void Bind(Fields& f) override {
        f("guides", guides)("refer", refer)("cellTrans", cellTrans);
        f("NumResult", NumResult)("firutLimit", firutLimit)("Level", Level);
    }
    void Init() override {
        Puzzle::Init();
        index = result = 0;
        firutCells.clear();
        targetList.clear();
        Deactivate(guides);
        ShuffleHomes(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        const std::string& name = cell->GetNode().Name();
        targetList.insert(cell.Id());
        if (name.find("fruit") != std::string::npos) {
            ++index;
            firutCells.insert(cell.Id());
        } else if (const std::optional<bool> inTurn = IsShapesTurn(name)) {
            index = *inTurn ? index + 1 : 0;
        }
        Mark(cell);
        ++result;
        Judge();
    }

    /// None for a name that is no shape of this level.
    std::optional<bool> IsShapesTurn(std::string_view name) const {
        if (Level == 89) {
            if (name == "six") return index == 3;
            if (name == "quad") return index == 4 || index == 5;
        } else {
            if (name == "six") return index == 2;
            if (name == "circle") return index == 3;
            if (name == "quad") return index == 4;
        }
        return {};
    }
    void Mark(Ref<Node> piece) {
        if (result >= std::ssize(guides)) return;
        const Ref<Node> marker = guides[result];
        marker->SetPosition(piece->Position() + HomeOf(marker) - refer->Position());
        marker->SetActive(true);
    }
    void Judge() {
        const bool outOfTaps = result >= std::ssize(cellTrans), ended = index == NumResult;
        if (!ended && !outOfTaps) return;
        // Only in 89 may the sequence use up the last tap.
        const bool inTime = Level == 89 || !outOfTaps;
        const int pieces = Level == 89 ? 5 : NumResult;
        if (ended && inTime && std::ssize(targetList) == pieces && std::ssize(firutCells) == firutLimit) {
            Solve();
        } else {
            mask = true;
            FailAndRestart();
        }
    }
};
TRICKLET_COMPONENT(Level_59);

}  // namespace tricklet
