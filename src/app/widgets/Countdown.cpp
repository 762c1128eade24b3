/*
 * Works the remaining time out afresh from the device's clock in each `Update`, so slow or skipped
 * steps add no error. `Init` sets the shared target and starts the ticking, which ends at zero.
 */
#include "app/widgets/Countdown.h"

#include "engine/Shared.h"

namespace tricklet {
namespace {

struct SharedTarget {
    LocalTime beginTime;
};

std::string TwoDigits(long number) { return fmt::format("{:02}", number); }

}  // namespace

TRICKLET_COMPONENT(Countdown);

void Countdown::Bind(Fields& f) {
    LevelHelp::Bind(f);
    f("hourText", hourText)("minText", minText)("secundText", secundText)("hourObj", hourObj);
}

void Countdown::Init(LocalTime target, bool showHour, bool isUTC) {
    Shared<SharedTarget>().beginTime = target;
    isUtc_ = isUTC;
    tick_ = true;
    for (const Ref<Node> node : hourObj) node->SetActive(showHour);
}

void Countdown::Update() {
    using namespace std::chrono_literals;
    if (!tick_) return;
    // The target is compared in its own zone: at UTC+8, a local 20:00 becomes 12:00 for a UTC
    // target.
    const LocalTime now = Device::I().Now() - (isUtc_ ? Device::I().UtcOffset() : 0min);
    const auto left = std::max(Shared<SharedTarget>().beginTime - now, 0ms);
    // Hours do not wrap at a day: 25 hours, 1 minute and 1 second show as 25, 01 and 01.
    hourText->SetText(TwoDigits(left / 1h));
    minText->SetText(TwoDigits(left / 1min % 60));
    secundText->SetText(TwoDigits(left / 1s % 60));
    if (left > 0ms) return;
    // Cleared before the callback, so that it can call `Init` for the next countdown.
    tick_ = false;
    TimeEndCall();
}

}  // namespace tricklet
