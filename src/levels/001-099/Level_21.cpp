#include "level/question/LevelLanguageBase.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result` once for each of its pictures. The button counts its presses and does nothing else.
class Level_21 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Image> cellImg;
    std::vector<Sprite> sprites;
    Ref<Text> resultText;
    Ref<Button> addBtn;
    int taps_ = 0, presses_ = 0;

    void Bind(Fields& f) override {
        f("result", result)("cellImg", cellImg)("sprites", sprites);
        f("resultText", resultText)("addBtn", addBtn);
    }
    void Start() override {
        addBtn->onClick.Connect(this, [this] {
            resultText->SetText(std::to_string(++presses_));
            if (!win) Cue("pressed");
        });
    }
    void Init() override {
        Puzzle::Init();
        taps_ = presses_ = 0;
        resultText->SetText("0");
        cellImg->SetSprite(sprites.front());
    }
    void OnRelease() override {
        if (target != result) return;
        cellImg->SetSprite(sprites[taps_]);
        Cue("tapped");
        if (++taps_ == std::ssize(sprites)) Solve();
    }
};
TRICKLET_COMPONENT(Level_21);

class Level_21_Language : public LevelLanguageBase {};
TRICKLET_COMPONENT(Level_21_Language);

}  // namespace tricklet
