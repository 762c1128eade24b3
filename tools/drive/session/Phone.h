#pragma once

#include "engine/Device.h"
#include "engine/Time.h"

namespace tricklet::Drive {

/// The device that scripts play on. Its clock runs with the game, and on through a relaunch.
class Phone final : public Device {
public:
    LocalTime Now() const override {
        return setTo_ + std::chrono::milliseconds(stepsSince_ * 1000 / Time::kStepsPerSecond);
    }
    std::vector<std::string> Locales() const override { return {locale}; }

    void SetClock(LocalTime time) {
        setTo_ = time;
        stepsSince_ = 0;
    }
    void Step() { ++stepsSince_; }
    void ShowNotice(std::string_view text) override { notices.emplace_back(text); }

    /// What the game has told the player in notices since it was launched.
    std::vector<std::string> notices;

    std::string locale = "en_US";
    Vec2 screenSize{1080, 1920};
    bool charging = false;

private:
    LocalTime setTo_ = std::chrono::local_days(std::chrono::year(2024) / 3 / 15) + std::chrono::hours(12);
    std::int64_t stepsSince_ = 0;
};

}  // namespace tricklet::Drive
