#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop the two `cellTrans` on `result` in their order, the second of which pours water. Then hold `result`.
class Level_68 : public Puzzle {
    enum Picture { kBare, kCovered, kWet, kDone };
    static constexpr float kPourSeconds = 1.5f, kHoldSeconds = 3;

    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;
    Ref<Image> img;
    /// One for each `Picture`.
    std::vector<Sprite> sprites;
    Ref<Node> waterObj;
    /// How many pieces have been used.
    int index = 0;
    HoldTimer held_;
    RoutineHandle pouring_;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("img", img)("sprites", sprites)("waterObj", waterObj);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        index = 0;
        target = nullptr;
        pouring_.Stop();
        PutHome(cellTrans);
        Activate(cellTrans);
        waterObj->SetActive(false);
        ShowPicture(kBare);
    }
    void OnPress() override { held_.Reset(); }
    void OnDrag() override {
        if (!AllUsed() || target != result || held_.Step() < kHoldSeconds) return;
        ShowPicture(kDone);
        Solve({}, 1);
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<Node> piece = target;
        if (AllUsed() || piece != cellTrans[index]) {
            if (target != result) SendHome(piece, 0.3f);
            Fail();
        } else if (PieceUnder(piece) == result) {
            piece->SetActive(false);
            // A second finger's lift must not judge the used piece again.
            target = nullptr;
            ++index;
            AllUsed() ? void(pouring_ = StartRoutine(Pour())) : ShowPicture(kCovered);
        }
    }

    bool AllUsed() const { return index == std::ssize(cellTrans); }
    void ShowPicture(Picture picture) { img->SetSprite(sprites.at(picture)); }
    Routine Pour() {
        waterObj->SetActive(true);
        Cue("pouring");
        co_yield Seconds{kPourSeconds};
        waterObj->SetActive(false);
        ShowPicture(kWet);
        Cue("poured");
    }
};
TRICKLET_COMPONENT(Level_68);

}  // namespace tricklet
