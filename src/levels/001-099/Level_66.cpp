#include <array>
#include <cmath>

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
        FaceTheNext();
        Activate(cellTrans);
    }
    /// Each sheep looks at the one after it, so that the queue still shows its way once the list is gone:
    /// along a row it faces the next, and up or down a side it faces in and leans its head towards it.
    void FaceTheNext() {
        constexpr float kLean = 20;
        Vec2 middle{};
        for (const Ref<Node>& sheep : cellTrans) middle += sheep->Position() / static_cast<float>(kPresses);
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            const Ref<Node>& sheep = cellTrans[i];
            const Vec2 way = cellTrans[(i + 1) % cellTrans.size()]->Position() - sheep->Position();
            const bool along = std::abs(way.x) > std::abs(way.y);
            const bool right = along ? way.x > 0 : sheep->Position().x < middle.x;
            // The picture looks left; its number must not read backwards.
            const float mirror = right ? -1 : 1;
            sheep->SetScale({mirror * std::abs(sheep->Scale().x), sheep->Scale().y});
            sheep->Find("number")->SetScale({mirror, 1});
            sheep->SetRotation(along ? 0 : (right == (way.y > 0) ? kLean : -kLean));
        }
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
