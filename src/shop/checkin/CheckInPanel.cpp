/*
 * Lays out the check-in days and turns a tap on today's into a claim. The tap goes to
 * CheckInManager, which saves the claim, calls back UpdateCheckIn to redraw the cells and then Pay
 * to hand out the tips. The last day takes a detour through GiftPanel, which receives the claim as
 * a callback. Hiding the panel lets the day's next pop-up follow.
 */
#include "app/Common.h"
#include "app/audio/AudioManager.h"
#include "app/config/ABTestManager.h"
#include "app/progress/UserDataManager.h"
#include "engine/Random.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/panels/GetTipBtn.h"
#include "shop/ListScreen.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/checkin/CheckInOption.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

constexpr int kDays = Common::CHECKIN_DAY_REWARDS.size(), kDaysInARow = 4;
constexpr Vec2 kCellSize{210, 280};
/// Seconds for which the tick can be admired.
constexpr float kLinger = 0.5f;

/// Some new players are asked, once, where they would like to begin.
void OfferFirstChoice() {
    UserDataManager& user = UserDataManager::I();
    if (ABTestManager::I().newUserSelect != ABType_NewUserSelect::B) return;
    if (user.OldUser() || user.GetVersionData().UserSelectMark) return;
    UIPanelManager::I().ShowPanel("UserSelectPanel");
    // Marked on showing rather than on an answer, so the question does not return if it is left
    // unanswered.
    user.GetVersionData().UserSelectMark = true;
    user.SaveVersionData();
}

}  // namespace

/// The seven days of the check-in, of which today's can be tapped.
class CheckInPanel : public ListScreen {
    void Bind(Fields& f) override {
        ListScreen::Bind(f);
        f("checkInOptionObj", checkInOptionObj_)("horizontalLayoutControllers", rows_);
        f("bulbShopBtn", bulbShopBtn_)("redMark", redMark_).State("options", options_);
    }

    void Initialized() override {
        bulbShopBtn_->onClick.Connect(this, [] {
            AudioManager::PlayBtnClick();
            UIPanelManager::I().ShowPanel("ShopAdPanel");
        });
        SpawnOptions();
    }

    void SpawnOptions() {
        for (int day = 0; day < kDays; ++day) {
            // Whole division fills the rows: days 0 to 3 go to row 0, and days 4 to 6 to row 1.
            const auto option = checkInOptionObj_.Instantiate<CheckInOption>(rows_.at(day / kDaysInARow));
            option->UpdateSize(kCellSize);
            option->Get<Button>()->onClick.Connect(this, [this, day] { OptionBtnClick(day); });
            options_.push_back(option);
        }
    }

    void UpdatePanel() override {
        // Registered at each refresh, since OnHide takes both listeners away.
        CheckInManager::I().RegisterCheckInCall({this, &CheckInPanel::UpdateCheckIn});
        CheckInManager::I().RegisterRedMark({this, &CheckInPanel::UpdateRedMark});
        UpdateRedMark(false);
        ListScreen::UpdatePanel();
        ShowFromTop();
    }

    void UpdateText() override { UpdateCheckIn(); }
    void UpdateRedMark(bool shown) { redMark_->SetActive(shown); }

    void UpdateCheckIn() {
        // Read before CanCheckIn is used and before any tap, as this call is also what empties a
        // full cycle.
        const int claimed = CheckInManager::I().GetCheckTimes();
        const bool due = CheckInManager::I().CanCheckIn();
        // With 3 days claimed and the next one due, today is index 3. Once that is claimed the
        // count is 4 and nothing is due, so 4 - 1 keeps today at index 3.
        const int today = due ? claimed : claimed - 1;
        const int firstBorder = Random::Int(0, options_.front()->BorderCount());
        for (int day = 0; day < kDays; ++day) {
            using enum CheckState;
            // Counting down from one random start gives neighbouring days successive pictures. The
            // number may fall below 0, which SetDay allows.
            options_[day]->SetDay(day, firstBorder - day);
            options_[day]->UpdatePanel(day < claimed ? already : day == today ? ready : cannot, day == today);
        }
    }

    void OptionBtnClick(int day) {
        AudioManager::PlayBtnClick();
        // The reward is registered immediately before CheckIn, which calls it before returning, so
        // the sum paid is that of the day tapped. No check of the day is needed here, because
        // UpdatePanel leaves only the ready cell interactable.
        const Callback<> claim(this, [this, day] {
            CheckInManager::I().RegisterRewardCall({this, [this, day] { Pay(day); }});
            CheckInManager::I().CheckIn();
        });
        if (day + 1 == kDays) {
            UIPanelManager::I().ShowPanel("GiftPanel", {claim});
        } else {
            claim();
        }
    }

    void Pay(int day) {
        ChangeTips(Common::CHECKIN_DAY_REWARDS.at(day), "checkIn");
        After(kLinger, [this] {
            // The player may have closed the panel during the wait.
            if (IsShown()) Close();
        });
    }

    // The follow-up does not depend on a claim: closing the panel without one also moves on to the
    // weekly card.
    void OnHide() override {
        ListScreen::OnHide();
        OfferFirstChoice();
        CheckInManager::I().ContinueAfterCheckIn();
        CheckInManager::I().UnRegisterCheckInCall(this);
        CheckInManager::I().UnRegisterRedMark(this);
    }

    Template checkInOptionObj_;
    std::vector<Ref<Node>> rows_;
    std::vector<Ref<CheckInOption>> options_;
    Ref<Button> bulbShopBtn_;
    Ref<Node> redMark_;
};

TRICKLET_COMPONENT(CheckInPanel);

}  // namespace tricklet
