#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/plugins/Shop.h"
#include "engine/Device.h"

namespace tricklet {

/// The two things that pay once a calendar day: the check-in, in a cycle of seven, and the weekly card.
/// A day that is missed loses nothing.
class CheckInManager : public ICheckInManager {
public:
    static constexpr int kWeeklyTips = 4, kWeeklyClaims = 7;

    static CheckInManager& I() { return Shared<CheckInManager>(); }

    /// Shows the first pop-up of the day. Each one, as it closes, calls up the next.
    void OnStart() override;
    /// The pop-ups that follow the check-in screen, and those that follow the weekly card's.
    void ContinueAfterCheckIn();
    void ContinueAfterWeekly();

    bool CanCheckIn() override;
    /// Check-ins made in this cycle. A full cycle starts afresh here, once the next is due.
    int GetCheckTimes();
    /// Records today's check-in, and has the registered reward paid.
    void CheckIn();
    /// An owner has one listener at most.
    void RegisterCheckInCall(Callback<> listener);
    void UnRegisterCheckInCall(Ref<Object> owner) { checkInCompleted_.Disconnect(owner); }
    void RegisterRewardCall(Callback<> reward) { rewardCallBack_ = std::move(reward); }

    /// The number of the card's next claim, from 1; 0 without a card.
    int WeeklyPay() const;
    /// 0, or a number past the last claim, ends the card.
    void SetWeeklyPay(int day);
    /// Nothing has been claimed today, whether or not there is a card.
    bool CanWeeklyCheckIn() const;
    bool IsWeeklyClaimDue() const { return WeeklyPay() > 0 && CanWeeklyCheckIn(); }
    void WeeklySaleCheckIn();

    /// Notes today's visit to the shop, which the daily red mark asks for.
    void RedMarkCheckIn();
    void UpdateAllRedMark(bool shown) { redMarkChanged_(shown); }

    static std::string GetDateTimeStr(LocalTime time);
    static std::optional<LocalTime> StringToDateTime(std::string_view text);

private:
    void UpdatePanel();

    Signal<> checkInCompleted_;
    Callback<> rewardCallBack_;
};

}  // namespace tricklet
