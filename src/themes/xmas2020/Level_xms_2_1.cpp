/*
 * Adds a looping hint to the drag puzzle of the base class. HelpShow plays the hand's trip from
 * resultCell to the frame, and whether helpImg is still active at the end of a round decides if
 * another follows. Picking up the hat or framing it hides the hand, and a failed drop of the hat
 * brings it back.
 */
#include "app/progress/UserDataManager.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Pick Santa's hat from among the others. Until that has been done once, a hand shows the way.
class Level_xms_2_1 : public Level_xms_2_base {
    Ref<Node> helpImg;
    Tween sequence;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("helpImg", helpImg);
    }
    void Init() override {
        Level_xms_2_base::Init();
        resultCell->SetActive(true);
        ShuffleHomes(cellTrans);
        helpImg->SetActive(false);
        // This comes after the shuffle, since the hand starts from wherever the hat now lies.
        HelpShow();
    }
    void OnCarry() override {
        if (target == resultCell) helpImg->SetActive(false);
    }
    void OnDrop() override {
        if (TryFrame()) return helpImg->SetActive(false);
        ReturnHome(kSlowReturn);
        // HelpShow waits until the hat is home, because it reads the hat's position when it
        // starts.
        if (target == resultCell) SendHome(resultCell, kSlowReturn, {this, &Level_xms_2_1::HelpShow});
    }

    void HelpShow() {
        const UserData& progress = UserDataManager::I().GetUserData();
        if (win || std::ranges::count(progress.UnlockLvs(LevelType::xmas2020), currentLevel)) return;
        sequence.Kill();
        helpImg->SetActive(true);
        helpImg->SetOpacity(0);
        helpImg->SetPosition(resultCell->Position());
        sequence = Sequence()
                       .AppendInterval(0.8f)
                       .Append(Animate(helpImg).FadeAll(1, 0.3f))
                       .Append(Animate(helpImg)
                                   .MoveLocal(frame->GetNode().LocalPosition(), 0.8f)
                                   .SetEase(Ease::InOutSine))
                       .Append(Animate(helpImg).FadeAll(0, 0.3f))
                       .OnComplete([this] {
                           // If the hand was hidden meanwhile, the round of 2.2 seconds has run
                           // out unseen and isn't repeated.
                           if (helpImg->IsActive()) HelpShow();
                       });
    }
};
TRICKLET_COMPONENT(Level_xms_2_1);

}  // namespace tricklet
