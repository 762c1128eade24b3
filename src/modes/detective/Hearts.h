#pragma once

#include <cstdint>
#include <string>

#include "modes/detective/PrefsData.h"

namespace tricklet::Detective {

/// Milliseconds since 1970 (UTC), by the device's clock.
std::int64_t GetCurTimeM();

/// The hearts that wrong taps cost, shared by all cases and saved. Below a full stock one comes back every
/// two minutes of the clock, also while the game is closed. The play screen shows what this holds.
class Hearts {
public:
    explicit Hearts(PrefsData& prefs) : prefs_(prefs), stock_(prefs.GetGlobalHeart()) {}

    int Stock() const { return stock_; }
    bool IsFull() const;
    /// Whether the time to the next heart is shown, and that time in milliseconds.
    bool IsCounting() const { return counting_; }
    std::int64_t Countdown() const { return static_cast<std::int64_t>(countdown_); }
    /// As "mm:ss".
    std::string CountdownText() const;

    /// Adds the hearts that the clock has earned since the last one. A clock set back earns none, and
    /// counts from its new time.
    void CheckHeartTimeDown(std::int64_t now);
    /// One step of the countdown, while it is shown. Answers true when it earned a heart.
    bool Tick(float seconds, std::int64_t now);
    /// A wrong tap takes one at once...
    void Lose();
    /// ...and once its mark has gone the clock starts for it. Answers true when none are left.
    bool AfterLoss(std::int64_t now);
    /// A reward: as many as it gives, even beyond a full stock.
    void AddLoveClue(int count, std::int64_t now);

private:
    void OnTimeDownResult(std::int64_t now);
    void StopCounting();

    PrefsData& prefs_;
    int stock_;
    /// Fractions of a millisecond are kept, so that two minutes of steps make two minutes.
    double countdown_ = 0;
    bool counting_ = false;
};

}  // namespace tricklet::Detective
