/*
 * Two pieces held together are checked on press, and only a full pair wins. Anything else is
 * judged on release, where the piece in `target` is marked as played, an opponent's reply is shown
 * and a restart is scheduled. `Init` clears the pressed pieces and the marks for the next round. A
 * separate component splits the question text into the prompt and two side labels.
 */
#include "app/util/Parse.h"
#include "level/question/LevelLanguageBase.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Press both pieces of a pair at once. Any other move is answered by the other side, and the round restarts.
class Level_37 : public Puzzle {
    /// A piece's `childrens`.
    enum Part { kAnswered, kPlayed };
    /// In `marks`, after those of the opponents.
    enum Mark { kFirstPair = 2, kSecondPair };

    Ref<OperateCell> result, result2, result3, result4;
    std::vector<Ref<OperateCell>> opponents;
    // Entry i goes with `opponents[i]`, so a third opponent would light index 2, the mark of the
    // first pair.
    std::vector<Ref<Node>> marks;

    void Bind(Fields& f) override {
        f("result", result)("result2", result2)("result3", result3)("result4", result4);
        f("opponents", opponents)("marks", marks);
    }
    void Init() override {
        Puzzle::Init();
        target = target2 = nullptr;
        Deactivate(marks);
        for (const Ref<OperateCell>& piece : {result, result2, result3, result4})
            Deactivate(piece->childrens);
    }
    // Either finger may land first, since both slots are searched for each piece. An incomplete or
    // mixed pair changes nothing here.
    void OnPress() override {
        const Nodes pressed{target, target2};
        const bool first = pressed.Contains(result) && pressed.Contains(result2);
        if (!first && !(pressed.Contains(result3) && pressed.Contains(result4))) return;
        Activate({target->childrens.at(kPlayed), target2->childrens.at(kPlayed)});
        Activate(marks.at(first ? kFirstPair : kSecondPair));
        Solve({}, 1);
    }
    void OnRelease() override {
        if (target) {
            // This must come before `LetOpponentAnswer`, which skips pieces already shown as
            // played. If `opponents[0]` was pressed, the reply falls to `opponents[1]` with
            // `marks[1]`.
            Activate(target->childrens.at(kPlayed));
            Reaction::CueBelow(target->GetNode(), "blamed");
            LetOpponentAnswer();
            mask = true;
            Fail();
            StartRoutine(WaitInit(1));
        }
        // Cleared on every release, so the same press is not judged twice.
        target = target2 = nullptr;
    }

    void LetOpponentAnswer() {
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            if (opponents[i]->childrens.at(kPlayed)->IsActiveSelf()) continue;
            Activate({opponents[i]->childrens.at(kAnswered), marks.at(i)});
            return;
        }
    }
};
TRICKLET_COMPONENT(Level_37);

/// The question carries the names of the two sides: "question|theirs|yours".
class Level_37_Language : public LevelLanguageBase {
    Ref<Text> mingText, youText;

    void Bind(Fields& f) override {
        LevelLanguageBase::Bind(f);
        f("mingText", mingText)("youText", youText);
    }
    void UpdatePanel() override {
        for (const Ref<Text>& text : {queText, mingText, youText}) text->SetFontSize(kFontSize);
        // With fewer than three parts, as in "a|b", all three texts keep their content; parts
        // after the third are ignored.
        if (const auto parts = Split(question, '|'); parts.size() > 2) {
            queText->SetText(std::string(parts[0]));
            mingText->SetText(std::string(parts[1]));
            youText->SetText(std::string(parts[2]));
        }
        UpdateQueTextAlign();
    }
};
TRICKLET_COMPONENT(Level_37_Language);

}  // namespace tricklet
