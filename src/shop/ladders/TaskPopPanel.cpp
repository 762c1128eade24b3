/*
 * Joins a fixed reward to the pop-up's two ways out. The button goes through `PayAndClose`, which
 * takes the continuation along with the tips, while `Dismiss` only closes and leaves the
 * continuation to `OnHide`.
 */
#include "app/Common.h"
#include "app/audio/AudioManager.h"
#include "app/text/LanguageManager.h"
#include "shop/Looks.h"
#include "shop/gift/RewardPopup.h"
#include "shop/ladders/TaskCells.h"

namespace tricklet {

/// Pays for the first task of the ladder, and shows the way to the second. Nothing opens it at present.
class TaskPopPanel : public RewardPopup {
    // An index into the task tables; the text below shows it plus 1.
    static constexpr int kTask = 0;

    void Bind(Fields& f) override {
        RewardPopup::Bind(f);
        f("okBtn", okBtn_)("guideText", guideText_)("rewardText", rewardText_)("nextTask", nextTask_);
    }

    void Initialized() override {
        okBtn_->onClick.Connect(this, [this] {
            AudioManager::PlayBtnClick();
            PayAndClose(Common::TASK_REWARDS[kTask], "task");
        });
    }

    void UpdateText() override {
        SetTitle(GameText("win_title"));
        guideText_->SetText(GameTextWith("task_pop_guide", kTask + 1));
        rewardText_->SetText(RewardText(Common::TASK_REWARDS[kTask]));
        // Index 1, the second task. The answer whether it is reached is not needed here.
        nextTask_->ShowTowards(Common::TASK_NO_LIMITS[kTask + 1]);
    }

    // No tips are paid on this way out.
    void Dismiss() override {
        AudioManager::PlayBtnClick();
        Close();
    }

    Ref<Button> okBtn_;
    Ref<Text> guideText_, rewardText_;
    Ref<TaskProgress> nextTask_;
};

TRICKLET_COMPONENT(TaskPopPanel);

}  // namespace tricklet
