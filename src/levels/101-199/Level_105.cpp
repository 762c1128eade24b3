#include <algorithm>

#include "level/pieces/MyInputField.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A finger held on the screen for two seconds shows `sprites[1]` in `targetImg`, with a value on it. Typed
/// afterwards, that value wins, and so does anything that begins with it; a decimal comma counts as a point.
class Level_105 : public Puzzle {
    static constexpr float kTimeCold = 2;

    Ref<MyInputField> myInputField;
    Ref<Image> targetImg;
    std::vector<Sprite> sprites;
    std::string WinResult = "96.8";
    bool flag = false;
    HoldTimer timmer;

    void Bind(Fields& f) override {
        f.Optional("myInputField", myInputField)("targetImg", targetImg)("sprites", sprites)("WinResult",
                                                                                             WinResult);
        f.State("flag", flag);
    }
    void Start() override {
        if (myInputField)
            myInputField->SubAction.Connect(this, [this](const std::string& text) { Answer(text); });
    }
    void Init() override {
        Puzzle::Init();
        flag = false;
        timmer.Reset();
        targetImg->SetSprite(sprites.at(0));
        if (myInputField) myInputField->Clear();
    }
    void OnPress() override { timmer.Reset(); }
    void OnDrag() override {
        if (timmer.Step() >= kTimeCold && !flag) {
            flag = true;
            targetImg->SetSprite(sprites.at(1));
            Cue("revealed");
        }
    }

    void Answer(std::string text) {
        std::erase(text, ' ');
        std::ranges::replace(text, ',', '.');
        if (flag && text.starts_with(WinResult)) {
            Solve(content->Position());
        } else {
            Fail(content->Position(), {this, [this] { myInputField->Clear(); }});
        }
    }
};
TRICKLET_COMPONENT(Level_105);

}  // namespace tricklet
