#include <array>

#include "level/question/LevelLanguageBase.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Press the eight pieces in the order of their names in `nums`. The list, `textObj`, goes away half way
/// through, and a slip is only told after the eighth press.
class Level_66 : public Puzzle {
    static constexpr std::array<std::string_view, 8> nums = {"1", "6", "8", "2", "20", "17", "60", "33"};
    static constexpr int kPresses = nums.size(), kPressesWithList = 4;

    std::vector<Ref<Node>> cellTrans;
    Ref<Node> textObj;
    /// The place in `nums`, and the presses so far.
    int index = 0, result = 0;

    void Bind(Fields& f) override { f("cellTrans", cellTrans)("textObj", textObj); }
    void Init() override {
        Puzzle::Init();
        index = result = 0;
        textObj->SetActive(true);
        ShuffleHomes(cellTrans);
        Activate(cellTrans);
    }
    void OnPress() override {
        if (!target || result == kPresses) return;
        if (target->GetNode().Name() == nums[index]) {
            target->GetNode().SetActive(false);
            ++index;
        } else {
            index = 0;
        }
        if (++result == kPressesWithList) {
            textObj->SetActive(false);
            Cue("listGone");
        }
        if (result == kPresses) index == kPresses ? Solve() : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_66);

/// The question reads "words|numbers". The numbers go to `numsText`, so that the level can hide them.
class Level_66_Language : public LevelLanguageBase {
    Ref<Text> numsText;

    void Bind(Fields& f) override {
        LevelLanguageBase::Bind(f);
        f("numsText", numsText);
    }
    void UpdatePanel() override {
        if (const std::size_t bar = question.find('|'); bar != std::string::npos) {
            numsText->SetFontSize(kFontSize);
            numsText->SetText(question.substr(bar + 1));
            question.resize(bar);
        }
        LevelLanguageBase::UpdatePanel();
    }
};
TRICKLET_COMPONENT(Level_66_Language);

}  // namespace tricklet
