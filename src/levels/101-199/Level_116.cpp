#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Drop every coin of `cellTrans` into the slot `result`; only then do taps on the money box `resultBg` break
/// it, and show what it held. The typed number `WinResult` wins at any time.
class Level_116 : public NumberPuzzle {
public:
    Level_116() : NumberPuzzle(6) {}

private:
    Ref<OperateCell> result, resultBg;
    Ref<Image> cellImg;
    /// The whole box, and the broken one.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    int breakLimit = 5;
    /// Coins dropped, and then taps on the box.
    int index = 0;
    bool canBreak = false;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("result", result)("resultBg", resultBg)("cellImg", cellImg)("sprites", sprites)("cellTrans",
                                                                                          cellTrans);
        f("breakLimit", breakLimit).State("index", index).State("canBreak", canBreak);
    }
    void Init() override {
        NumberPuzzle::Init();
        canBreak = false;
        index = 0;
        ShowBox(0);
        Activate(cellTrans);
        PutHome(cellTrans);
    }

    void OnRelease() override {
        if (!target || target->Name() != "coin" || PieceUnder(target) != result) return;
        if (++index == std::ssize(cellTrans)) canBreak = true;
        target->SetActive(false);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != resultBg) return;
        if (!canBreak) {
            // It rattles with the coins already inside, but holds until the last one has gone in.
            Cue("rattled");
            return;
        }
        Cue("knocked");
        if (++index >= breakLimit) ShowBox(1);
    }
    void OnWrong() override {
        Fail({}, {this, [this] {
                      if (myInputField) myInputField->Clear();
                  }});
    }

    void ShowBox(int picture) {
        cellImg->SetSprite(sprites.at(picture));
        cellImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_116);

}  // namespace tricklet
