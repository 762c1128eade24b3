/*
 * Keeps the daily check-in and the weekly card as counts and date stamps in the store, and leads
 * through the day's pop-ups. OnStart tries the check-in, then the weekly claim, then the themes,
 * and each panel calls the matching Continue method as it hides. Both claims use IsDue and
 * StampToday, so they follow the same rule about days.
 */
#include "shop/checkin/CheckInManager.h"

#include "app/Common.h"
#include "app/analytics/EventManager.h"
#include "app/plugins/Themes.h"
#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/TimeText.h"
#include "shop/store/ShopNotice.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;
using std::chrono::days;

constexpr std::string_view kTimeKey = "CheckInTime", kDaysKey = "CheckInDays", kAllDaysKey = "CheckDaysAll";
constexpr std::string_view kWeeklyKey = "WeeklyCardKey", kWeeklyTimeKey = "WeeklyCheckInTimeKey";

/// Check-ins ever made, and the event that marks reaching so many.
constexpr std::pair<int, const char*> kMilestones[]{
    {1, "sign01"}, {3, "sign03"}, {5, "sign05"}, {30, "sign30"}};

// Keeps only the date, at midnight, which is what makes IsDue follow the calendar: a claim at
// 18:00 on the 3rd is stamped 00:00 on the 3rd, so the next is due at 00:00 on the 4th, six hours
// later.
void StampToday(std::string_view key) {
    Store::I().SetString(key, CheckInManager::GetDateTimeStr(std::chrono::floor<days>(Device::I().Now())));
}

/// Due a day after the last claim. A stamp that lies ahead of today was made by a clock that was wrong then
/// or is wrong now, so it is taken as a claim that is over: it would otherwise hold back every claim until
/// that date.
bool IsDue(std::string_view key) {
    const auto stamp = CheckInManager::StringToDateTime(Store::I().GetString(key));
    const LocalTime now = Device::I().Now();
    return !stamp || now - *stamp >= days(1) || *stamp > now;
}

}  // namespace

void CheckInManager::OnStart() {
    if (CanCheckIn()) {
        UIPanelManager::I().ShowPanel("CheckInPanel", {true});
    } else {
        ContinueAfterCheckIn();
    }
}

void CheckInManager::ContinueAfterCheckIn() {
    if (IsWeeklyClaimDue()) {
        UIPanelManager::I().ShowPanel("WeeklyPanel", {true});
    } else {
        ContinueAfterWeekly();
    }
}

void CheckInManager::ContinueAfterWeekly() {
    if (!IThemeManager::I().PopHotThemeWindow()) IThemeManager::I().CheckNextIsTheme();
}

bool CheckInManager::CanCheckIn() { return IsDue(kTimeKey); }

int CheckInManager::GetCheckTimes() {
    // Waiting until the next claim is due lets a full cycle show all its days as claimed for the
    // rest of its last day.
    if (Store::I().GetInt(kDaysKey) >= std::ssize(Common::CHECKIN_DAY_REWARDS) && CanCheckIn())
        Store::I().SetInt(kDaysKey, 0);
    return Store::I().GetInt(kDaysKey);
}

// Does not start a new cycle itself: GetCheckTimes must have been called since the claim fell due,
// or day 7 would be followed by 8. The count and the stamp are saved before the listeners run,
// because these read both to redraw. The reward callback runs last of the two and must have been
// registered beforehand.
void CheckInManager::CheckIn() {
    const int day = Store::I().GetInt(kDaysKey) + 1;
    Store::I().SetInt(kDaysKey, day);
    if (day >= 2 && day <= 5) SDKManager::OnEvent_FireBase(fmt::format("Sign_{}", day));
    StampToday(kTimeKey);
    UpdatePanel();
    rewardCallBack_();
    EventManager::DailyCheckIn(day);
}

// Counts towards the all-time total, which is not reset with the cycle, so each milestone is
// matched by one exact total.
void CheckInManager::UpdatePanel() {
    const int total = Store::I().GetInt(kAllDaysKey) + 1;
    for (const auto& [count, token] : kMilestones) {
        if (count == total) SDKManager::AdjustEvent(token, true);
    }
    Store::I().SetInt(kAllDaysKey, total);
    checkInCompleted_();
}

void CheckInManager::RegisterCheckInCall(Callback<> listener) {
    // A panel registers each time it is refreshed; without this it would be called several times
    // for one check-in.
    UnRegisterCheckInCall(listener.Owner());
    checkInCompleted_.Connect(std::move(listener));
}

int CheckInManager::WeeklyPay() const { return Store::I().GetInt(kWeeklyKey); }

// Takes the number of the next claim, not of the one just made. After the seventh claim the caller
// passes 8, which is over kWeeklyClaims, so 0 is stored and the end is announced.
void CheckInManager::SetWeeklyPay(int day) {
    const bool ends = day == 0 || day > kWeeklyClaims;
    Store::I().SetInt(kWeeklyKey, ends ? 0 : day);
    if (!ends) return;
    SDKManager::WeeklyEndInvoke();
    NotifyShop(ShopNotice::OfferChanged, {ShopOffer::Weekly, false});
    Store::I().Delete(kWeeklyTimeKey);
}

bool CheckInManager::CanWeeklyCheckIn() const { return IsDue(kWeeklyTimeKey); }

void CheckInManager::WeeklySaleCheckIn() { StampToday(kWeeklyTimeKey); }

void CheckInManager::RedMarkCheckIn() { StampToday("ShopDailyRedMarkKey"); }

std::string CheckInManager::GetDateTimeStr(LocalTime time) {
    return Kestrel::Utils::ToStringFormat(time, "yyyy/MM/dd HH:mm:ss");
}

std::optional<LocalTime> CheckInManager::StringToDateTime(std::string_view text) {
    return Kestrel::Utils::StringToDateTime(text);
}

}  // namespace tricklet
