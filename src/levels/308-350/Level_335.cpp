#include "levels/kit/Decoys.h"

namespace tricklet {

/// Two taps on `door` inside one counting window of `interval` seconds open it (`childrens` 1, 2 and then 3)
/// and win. The windows follow each other from `Init` on, whatever the taps do, so two taps that fall into
/// neighbouring windows open nothing. Taps on other pieces, and dropped decoys, show a cross.
class Level_335 : public DecoyPuzzle {
    enum Picture { kFrame, kShut, kPeeking, kOpen };
    static constexpr float kPeekSeconds = 1;
    static constexpr int kKnocks = 2;

    Ref<OperateCell> door;

    bool canWin = false;
    /// Taps on the door are being counted.
    bool doubleClick = true;
    float timer = 0;
    /// Taps on the door in this window.
    int index = 0;
    float interval = 0.5f;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("door", door);
        f.State("canWin", canWin)("index", index)("timer", timer);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        doubleClick = true;
        timer = 0;
        index = 0;
        ShowParts({kFrame, kShut}, {kPeeking, kOpen});
        PutDecoysBack();
    }

    void ShowParts(std::initializer_list<Picture> shown, std::initializer_list<Picture> hidden) {
        for (const Picture picture : shown) door->childrens.at(picture)->SetActive(true);
        for (const Picture picture : hidden) door->childrens.at(picture)->SetActive(false);
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin || !cell) return;
        if (cell == door) {
            ++index;
            Cue("knocked");
        } else {
            Fail(cell->Position());
        }
        target = {};
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!doubleClick) return;
        timer += Time::kStep;
        if (timer > interval) {
            timer = 0;
            index = 0;
        } else {
            Tick();
        }
    }
    void Tick() {
        if (index < kKnocks) return;
        canWin = true;
        doubleClick = false;
        StartRoutine(Wait1S());
    }
    void OnRelease() override {
        if (!win && !canWin) ReturnDecoy();
    }

    /// Somebody looks out, and lets the knocker in.
    Routine Wait1S() {
        ShowParts({kPeeking}, {kShut});
        co_yield Seconds{kPeekSeconds};
        ShowParts({kOpen}, {kPeeking});
        if (canWin) Solve(AnchorOf(door));
    }
};
TRICKLET_COMPONENT(Level_335);

}  // namespace tricklet
