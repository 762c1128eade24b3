#pragma once

#include <functional>

#include "engine/draw/Text.h"
#include "level/panels/ColumnPopup.h"

namespace tricklet {

/// A pop-up that hands a request to the native side and then goes, whatever comes of it.
class RequestPopup : public ColumnPopup {
public:
    void Bind(Fields& f) override;

protected:
    /// Makes the request and leaves a moment later. Further requests meanwhile are dropped.
    void RequestAndLeave(const std::function<void()>& request);
    bool IsLeaving() const { return leaving_.IsRunning(); }
    /// By default, on to the win screen.
    virtual void Leave();

    void Dismiss() override;

    Ref<Text> GuideText;

private:
    RoutineHandle leaving_;
};

}  // namespace tricklet
