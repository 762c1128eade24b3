#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Every money piece that the finger passes over sticks to it; holding all of them at once wins. Lifting the
/// finger sends them home, and the sweeping piece, last of `cellTrans`, with them.
class Level_181 : public Puzzle {
    /// The money pieces, each named by its place here, and last the piece that sweeps.
    std::vector<Ref<Node>> cellTrans;
    /// The money on the finger, in the order it was swept.
    std::vector<Ref<Node>> moneyTrans;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans).Optional("moneyTrans", moneyTrans);
        f.State("swept", moneyTrans);
    }
    void Start() override {
        RequireIndexNames(std::vector(cellTrans.begin(), cellTrans.end() - 1), "cellTrans");
        InitLimitCells(cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        for (const Ref<Node>& piece : cellTrans) piece->SetHittable(true);
        moneyTrans.clear();
    }
    std::optional<std::size_t> Money(const Ref<Node>& piece) const {
        return IndexInName(piece, cellTrans.size() - 1);
    }

    void OnDrag() override {
        if (win || mask) return;
        const Vec2 finger = Input::I().Pointer();
        for (const Ref<Node>& piece : moneyTrans) piece->SetPosition(finger);
        if (const Ref<OperateCell> under = UiHitted(); under && Money(under)) {
            under->GetNode().SetHittable(false);
            moneyTrans.push_back(under);
            under->SetPosition(finger);
        }
        if (moneyTrans.size() + 1 >= cellTrans.size()) Solve({}, 1);
    }
    void OnRelease() override {
        for (const Ref<Node>& piece : moneyTrans) {
            const auto home = Money(piece);
            piece->SetHittable(true);
            if (home) Glide(piece, HomeOf(cellTrans[*home]), 0.3f);
        }
        moneyTrans.clear();
        Glide(cellTrans.back(), HomeOf(cellTrans.back()), 0.3f);
    }
};
TRICKLET_COMPONENT(Level_181);

}  // namespace tricklet
