#include <algorithm>
#include <cctype>

#include "engine/ui/InputField.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The field `inputField` says "No", and wins once it has been edited to "yes" in any letter case. A tap on
/// any piece but `resultCell` is wrong. `girls` shows its first picture before and its second after.
class Level_210_pop_girl : public Puzzle {
    static constexpr float kWinDelay = 1;

    Ref<OperateCell> resultCell;
    std::vector<Ref<Node>> girls;
    Ref<InputField> inputField;

    void Bind(Fields& f) override { f("resultCell", resultCell)("girls", girls)("inputField", inputField); }
    void Start() override {
        inputField->onEndEdit.Connect(this, [this](const std::string& text) { EndEdit(text); });
    }
    void Init() override {
        Puzzle::Init();
        ActivateOnly(girls, 0);
        inputField->SetText("No");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || cell == resultCell) return;
        Fail(cell);
    }

    void EndEdit(std::string text) {
        if (win || mask) return;
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text != "yes") return;
        ActivateOnly(girls, 1);
        Solve(content, kWinDelay);
    }
};
TRICKLET_COMPONENT(Level_210_pop_girl);

}  // namespace tricklet
