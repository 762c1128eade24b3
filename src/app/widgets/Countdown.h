#pragma once

#include <vector>

#include "engine/Device.h"
#include "engine/draw/Text.h"
#include "level/help/LevelHelp.h"

namespace tricklet {

/// Shows the hours, minutes and seconds left until a moment on the wall clock.
class Countdown : public LevelHelp {
public:
    /// All countdowns share one target: the last one given. With `isUTC` it is a reading in UTC.
    void Init(LocalTime target, bool showHour, bool isUTC);
    /// Called once, when the time is up.
    Callback<> TimeEndCall;

    void Bind(Fields& f) override;

protected:
    void Update() override;

private:
    Ref<Text> hourText, minText, secundText;
    /// What is hidden along with the hours.
    std::vector<Ref<Node>> hourObj;

    bool tick_ = false, isUtc_ = false;
};

}  // namespace tricklet
