#pragma once

#include "app/plugins/Plugin.h"
#include "engine/Callback.h"
#include "engine/Component.h"

namespace tricklet {

/// The daily check-in. Its `OnStart`, the last act of start-up, shows the pop-up that is due.
class ICheckInManager : public Plugin<ICheckInManager> {
public:
    virtual bool CanCheckIn() { return false; }
    virtual bool CanShowRedMark() { return false; }
    virtual bool OpenSpSaleOffPanel() { return false; }

    /// An owner has one listener at most.
    void RegisterRedMark(Callback<bool> listener) {
        UnRegisterRedMark(listener.Owner());
        redMarkChanged_.Connect(std::move(listener));
    }
    void UnRegisterRedMark(Ref<Object> owner) { redMarkChanged_.Disconnect(owner); }

protected:
    Signal<bool> redMarkChanged_;
};

/// The floating reward bubble.
class IBubbleManager : public Plugin<IBubbleManager> {
public:
    /// The bubble's reward in tips. One is due when this is above 0.
    virtual int OpenBubble() { return -1; }
};

/// The bubble itself, on the play screen.
class IBubbleBtn : public Component {
public:
    /// Readies it to fly in, and then to stay for this many seconds.
    virtual void InitShareBtn(int secs) = 0;
    virtual void HideBtn(bool animate) = 0;
};

class ITaskManager : public Plugin<ITaskManager> {
public:
    /// Offers the won level's gift pack, if it has one, and then calls `then`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps it.
    virtual void OpenCurrentPckPanel(Callback<> then) { then(); }
};

}  // namespace tricklet
