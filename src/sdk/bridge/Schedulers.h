#pragma once

#include <functional>

#include "sdk/bridge/Message.h"

namespace tricklet::HostSDK {

/// Carries what the native side sends to the thread that wants it. Any thread may call it.
class IScheduler {
public:
    /// Whether the caller is on that thread already.
    virtual bool EqSchedulerThread() const = 0;
    virtual void IntoMessageQueue(std::weak_ptr<IMessageCallback> callback, Message message) = 0;
    virtual void IntoQueue(std::function<void()> task) = 0;

protected:
    ~IScheduler() = default;
};

/// Delivers on the main thread, at the start of the next step.
class HostSchedulerNet final : public IScheduler {
public:
    bool EqSchedulerThread() const override;
    void IntoMessageQueue(std::weak_ptr<IMessageCallback> callback, Message message) override;
    void IntoQueue(std::function<void()> task) override;
};

namespace Schedulers {

/// The scheduler of every subscriber and request of the game.
IScheduler* MainNet();

}  // namespace Schedulers
}  // namespace tricklet::HostSDK
