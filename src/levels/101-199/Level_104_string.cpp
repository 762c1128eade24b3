#include <algorithm>
#include <cctype>

#include "level/pieces/MyInputField.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A word typed in the field: right when, in capitals, it is `WinResult`. A wrong one clears the field.
class Level_104_string : public Puzzle {
    Ref<MyInputField> myInputField;
    /// In capitals. An empty answer would let an empty field win, so the template must give one.
    std::string WinResult;

    void Bind(Fields& f) override { f.Optional("myInputField", myInputField)("WinResult", WinResult); }
    void Start() override {
        if (WinResult.empty()) Log::Error("level 104_string has no answer: its template must give WinResult");
        if (myInputField)
            myInputField->SubAction.Connect(this, [this](const std::string& text) { Answer(text); });
    }
    void Init() override {
        Puzzle::Init();
        if (myInputField) myInputField->Clear();
    }

    void Answer(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        if (!WinResult.empty() && text == WinResult) {
            Solve(content->Position());
        } else {
            FailAndRestart(content->Position());
        }
    }
};
TRICKLET_COMPONENT(Level_104_string);

}  // namespace tricklet
