#include <array>
#include <string>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `resultCell` eats the foods named "1" to "4", in that order: dragged onto the next food, or with the next
/// food dragged onto it. It walks to the food's first `childrens`, the food shrinks away, and it grows by one
/// size a meal. Anything else glides back home with a cross.
class Level_275 : public Puzzle {
    static constexpr float kWalkSeconds = 0.5f, kBiteSeconds = 0.3f, kGrowSeconds = 0.3f;
    enum Picture { kAtRest, kEating };

    Ref<OperateCell> resultCell;
    Ref<Image> tarImg;
    std::vector<Sprite> sprites;
    /// The eater and the foods, each named by its index here, put back by `Init`.
    std::vector<Ref<Node>> cellTrans;
    NamedHomes oriPos;

    /// The eater's size before the first meal, then one more per meal: a size for each food, and one more.
    static constexpr std::array<float, 5> scaleS{1, 2, 3, 4, 5};
    /// The number of the next food; `scaleS.size()` once all are eaten.
    int index = 0;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("tarImg", tarImg)("sprites", sprites)("cellTrans", cellTrans);
        f.State("win", win)("index", index)("mask", mask);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        for (const Ref<Node>& node : cellTrans) {
            Animate(node).Kill();
            node->SetScale(1);
        }
        oriPos.PutBack(cellTrans, "cellTrans");
        resultCell->GetNode().BringToFront();
        index = 0;
        tarImg->SetSprite(sprites.at(kAtRest));
        resultCell->SetScale(scaleS.at(index));
        index = 1;
    }
    void OnRelease() override {
        if (!target || mask || win || !ParseNumber(target->Name())) return;
        if (target == resultCell) {
            const Ref<OperateCell> food = PieceUnder(resultCell);
            if (food && IsNext(food)) return Eat(food);
        } else if (UiHitted(target->Position(), 0) == resultCell && IsNext(target)) {
            return Eat(target);
        }
        if (const std::optional<Vec2> home = oriPos.Of(target)) Glide(target, *home, kWalkSeconds);
        Fail(target);
    }

    bool IsNext(const Ref<OperateCell>& food) const { return food->Name() == std::to_string(index); }

    void Eat(const Ref<OperateCell>& food) {
        ++index;
        tarImg->SetSprite(sprites.at(kEating));
        resultCell->GetNode().SendToBack();
        mask = true;
        const Ref<Node> spot = food->childrens.at(0);
        Glide(
            resultCell, spot->Position(), kWalkSeconds,
            {this, [this, food] { Animate(food).Scale(0, kBiteSeconds).OnComplete([this] { EndMeal(); }); }});
    }
    void EndMeal() {
        mask = false;
        tarImg->SetSprite(sprites.at(kAtRest));
        resultCell->GetNode().BringToFront();
        Animate(resultCell).Scale(static_cast<float>(index), kGrowSeconds);
        if (index == std::ssize(scaleS)) Solve(content);
    }
};
TRICKLET_COMPONENT(Level_275);

}  // namespace tricklet
