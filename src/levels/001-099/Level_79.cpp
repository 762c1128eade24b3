#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap letters into the slots and press OK. The answer is the two named "o", and nothing else.
class Level_79 : public Puzzle {
    Ref<Button> okBtn;
    /// The slots in the order in which they fill, one for each letter.
    std::vector<Ref<Node>> anchors;
    std::vector<Ref<Node>> cellTrans;
    /// The names of the letters in the slots.
    std::vector<std::string> numList;
    std::vector<RoutineHandle> glides;

    void Bind(Fields& f) override { f("okBtn", okBtn)("anchors", anchors)("cellTrans", cellTrans); }
    void Start() override { okBtn->onClick.Connect(this, &Level_79::OkBtnClick); }
    void Init() override {
        Puzzle::Init();
        for (RoutineHandle& glide : glides) glide.Stop();
        glides.clear();
        ShuffleHomes(cellTrans);
        for (const auto& cell : cellTrans) cell->SetHittable(true);
        numList.clear();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        cell->GetNode().SetHittable(false);
        glides.push_back(Glide(cell, anchors.at(numList.size())->Position(), 0.3f));
        numList.push_back(cell->Name());
    }
    void OkBtnClick() { numList == std::vector<std::string>{"o", "o"} ? Solve() : FailAndRestart(); }
};
TRICKLET_COMPONENT(Level_79);

}  // namespace tricklet
