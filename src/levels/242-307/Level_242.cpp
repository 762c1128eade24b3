#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Won by a tap on `resultCell`, which also hides `ghost`. The pieces `cellTrans`, each named by its index
/// there, can be dragged about, but every one let go gets a cross and glides back home.
class Level_242 : public Puzzle {
    static constexpr float kReturnSeconds = 0.3f;

    Ref<OperateCell> resultCell;
    Ref<Node> ghost;
    std::vector<Ref<Node>> cellTrans;

    NamedHomes oriPos;

    void Bind(Fields& f) override { f("resultCell", resultCell)("ghost", ghost)("cellTrans", cellTrans); }
    void Init() override {
        Puzzle::Init();
        oriPos.PutBack(cellTrans, "cellTrans");
        ghost->SetActive(true);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (!target || target != resultCell) return;
        ghost->SetActive(false);
        Solve(content);
    }
    void OnRelease() override {
        if (!target || win || mask) return;
        const std::optional<Vec2> home = oriPos.Of(target);
        if (!home) return;
        Glide(target, *home, kReturnSeconds);
        Fail(target);
    }
};
TRICKLET_COMPONENT(Level_242);

}  // namespace tricklet
