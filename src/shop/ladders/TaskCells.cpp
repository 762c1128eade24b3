/*
 * Fills task rows from the tables in `Common` and paints each button by whether its reward can be
 * had. `TaskOption` leaves the counting to `TaskProgress`, whose answer then decides the look of
 * the button. Only the daily row connects its button here.
 */
#include "shop/ladders/TaskCells.h"

#include "app/Common.h"
#include "app/progress/UserDataManager.h"
#include "shop/Looks.h"

namespace tricklet {

TRICKLET_COMPONENT(TaskProgress);
TRICKLET_COMPONENT(TaskOption);
TRICKLET_COMPONENT(TaskDailyOption);
TRICKLET_COMPONENT(TaskAdOption);

bool TaskProgress::ShowTowards(int levels) {
    const int solved = UserDataManager::I().GetUserData().TallestCompletedLvNormal();
    const bool reached = solved >= levels;
    // With 5 of 20 levels solved the slider stands at 0.25; from 20 on it stays at 1.
    slider_->SetValue(reached ? 1 : static_cast<float>(solved) / levels);
    rateText_->SetActive(!reached);
    rateText_->SetText(GameTextWith("task_rate", fmt::format("<color=#FFD31C>{}</color>", levels - solved)));
    return reached;
}

void TaskOption::Bind(Fields& f) {
    f("titleText", titleText_)("rewardText", rewardText_)("progress", progress_)("btn", btn_);
}

void TaskOption::InitTask(int index) {
    const int levels = Common::TASK_NO_LIMITS.at(index);
    titleText_->SetText(GameTextWith("task_lv", levels));
    rewardText_->SetText(fmt::format("+{}", Common::TASK_REWARDS.at(index)));
    PaintOffer(btn_, progress_->ShowTowards(levels));
}

void TaskDailyOption::Bind(Fields& f) {
    f("rewardText", rewardText_)("norObj", norObj_)("giftObj", giftObj_)("btn", btn_);
}

void TaskDailyOption::InitTask(int day, bool canCheck) {
    // Days count from 0, so of seven rewards day 6 is the last and shows the gift.
    const bool isLast = day + 1 == std::ssize(Common::CHECKIN_DAY_REWARDS);
    rewardText_->SetText(fmt::format("+{}", Common::CHECKIN_DAY_REWARDS.at(day)));
    giftObj_->SetActive(isLast);
    norObj_->SetActive(!isLast);
    PaintOffer(btn_, canCheck);
    // A row can be filled again; without this a tap would report the old day as well as the new
    // one.
    btn_->onClick.Clear();
    if (canCheck) btn_->onClick.Connect(this, [this, day] { CheckActionCall(day); });
}

void TaskAdOption::UpdateAdStatus(bool ready) { PaintOffer(btn_, ready); }

}  // namespace tricklet
