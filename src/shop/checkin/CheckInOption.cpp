/*
 * Draws one day's cell in two steps. SetDay fills in what depends on the day's number, such as its
 * title, reward and picture, and UpdatePanel then shows how far the claim has come. The owner
 * repeats both whenever the state changes.
 */
#include "shop/checkin/CheckInOption.h"

#include "app/Common.h"
#include "shop/Looks.h"

namespace tricklet {

TRICKLET_COMPONENT(CheckInOption);

void CheckInOption::Bind(Fields& f) {
    OptionBase::Bind(f);
    f("keyUnlockCol", keyUnlockCol_)("textLockCol", textLockCol_);
    f("bgImg", bgImg_)("borderSprites", borderSprites_)("bulbAni", bulbAni_);
    f("alObj", alObj_)("getObj", getObj_)("lockObj", lockObj_)("norObj", norObj_)("giftObj", giftObj_);
    f("guideText", guideText_)("subText", subText_)("numText", numText_);
}

void CheckInOption::SetDay(int day, int border) {
    const bool isLast = day + 1 == std::ssize(Common::CHECKIN_DAY_REWARDS);
    guideText_->SetText(GameTextWith("checkin_days", day + 1));
    numText_->SetText(RewardText(Common::CHECKIN_DAY_REWARDS.at(day)));
    // The remainder of a negative number is negative in C++, hence the second round: with 4
    // pictures, -3 gives -3, then 1. There must be at least one picture.
    bgImg_->SetSprite(borderSprites_.at((border % BorderCount() + BorderCount()) % BorderCount()));
    giftObj_->SetActive(isLast);
    norObj_->SetActive(!isLast);
}

// The colour follows the day and the marks follow the state, so today's cell stays highlighted
// once it is claimed. Any state but already and ready shows the lock.
void CheckInOption::UpdatePanel(CheckState state, bool isToday) {
    const bool claimed = state == CheckState::already, ready = state == CheckState::ready;
    const Color color = isToday ? keyUnlockCol_ : textLockCol_;
    bgImg_->SetColor(color);
    guideText_->SetColor(color);
    bulbAni_->SetBool("bulbLight", claimed);
    Get<Button>()->SetInteractable(ready);
    alObj_->SetActive(claimed);
    getObj_->SetActive(ready);
    subText_->SetActive(ready);
    lockObj_->SetActive(!claimed && !ready);
}

}  // namespace tricklet
