#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag `road` to the right past the mark, and let go.
class Level_2 : public Puzzle {
protected:
    Ref<OperateCell> nainai, road;
    Ref<Node> guide;

    void Bind(Fields& f) override { f("nainai", nainai)("road", road)("guide", guide); }
    void Start() override { InitLimitCells({road}); }
    void Init() override {
        Puzzle::Init();
        PutHome(road);
    }
    void OnRelease() override {
        if (road->Position().x > guide->Position().x) Solve(nainai);
    }
};
TRICKLET_COMPONENT(Level_2);

/// The same, with one face for before and one for after.
class Level_2_pop : public Level_2 {
    std::vector<Ref<Node>> faces;

    void Bind(Fields& f) override {
        Level_2::Bind(f);
        f("faces", faces);
    }
    void Init() override {
        Level_2::Init();
        ActivateOnly(faces, 0);
    }
    void OnRelease() override {
        Level_2::OnRelease();
        if (win) ActivateOnly(faces, 1);
    }
};
TRICKLET_COMPONENT(Level_2_pop);

}  // namespace tricklet
