#include <fmt/format.h>

#include "levels/kit/Decoys.h"

namespace tricklet {

/// Drag `lady` past `huairen`, more than `limit` to his right and then to his left, again and again: he turns
/// to face her each time. After `countAll` passes both show `childrens[1]`, and the level is won a second
/// later. Taps on pieces, and dropped decoys, show a cross. Each pass cues "turned", and "turned1", "turned2"
/// and on, so that the scene can show him getting dizzier.
class Level_333 : public DecoyPuzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kWinAfter = 1;

    Ref<OperateCell> lady, huairen;

    bool canWin = false;
    int countAll = 10;
    /// Passes so far.
    int count = 0;
    float limit = 10;
    /// The man's scale while she is on his right.
    Vec2 huairenScale{-0.8f, 0.8f};
    /// Her last pass was to the right.
    bool isSlide = false;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("lady", lady)("huairen", huairen)("countAll", countAll);
        f.State("canWin", canWin)("count", count)("isSlide", isSlide);
    }
    void Start() override {
        std::vector<Ref<Node>> kept{lady};
        kept.insert(kept.end(), gongJuCell.begin(), gongJuCell.end());
        InitLimitCells(kept);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        count = 0;
        PutDecoysBack(true);
        ShowPicture(kBefore);
    }

    void ShowPicture(Picture picture) {
        ActivateOnly(Nodes(lady->childrens), picture);
        ActivateOnly(Nodes(huairen->childrens), picture);
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask || canWin || target != lady) return;
        if (count < countAll) {
            const float x = lady->Position().x, his = huairen->Position().x;
            if (!isSlide && x > his + limit) {
                ++count;
                huairen->SetScale(huairenScale);
                isSlide = true;
                Turned();
            }
            if (isSlide && x < his - limit) {
                ++count;
                huairen->SetScale({-huairenScale.x, huairenScale.y});
                isSlide = false;
                Turned();
            }
        }
        if (count < countAll) return;
        mask = false;
        canWin = true;
        StartRoutine(Wait1S(kWinAfter));
    }
    void Turned() {
        Cue("turned");
        Cue(fmt::format("turned{}", count));
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin || !cell) return;
        Fail(cell->Position());
        target = {};
    }
    void OnRelease() override {
        if (!win && !canWin && target != lady) ReturnDecoy();
    }

    /// Dizzy, he sits down, and she has him.
    Routine Wait1S(float seconds) {
        ShowPicture(kAfter);
        FreezeDecoys();
        co_yield Seconds{seconds};
        if (canWin) Solve(AnchorOf(huairen));
    }
};
TRICKLET_COMPONENT(Level_333);

}  // namespace tricklet
