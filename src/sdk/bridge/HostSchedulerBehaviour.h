#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "engine/Component.h"
#include "sdk/bridge/Schedulers.h"

namespace tricklet::HostSDK {

/// A main-thread scheduler that spreads a burst of pushes over several steps. It carries no answers.
class HostSchedulerBehaviour final : public Component, public IScheduler {
public:
    static constexpr int kMessagesPerStep = 3;

    static HostSchedulerBehaviour& I();

    bool EqSchedulerThread() const override { return std::this_thread::get_id() == thread_; }
    void IntoMessageQueue(std::weak_ptr<IMessageCallback> callback, Message message) override;
    /// Throws.
    void IntoQueue(std::function<void()> task) override;

private:
    struct Waiting {
        std::weak_ptr<IMessageCallback> callback;
        Message message;
    };

    void Awake() override;
    void Update() override;
    std::optional<Waiting> TakeOldest();

    const std::thread::id thread_ = std::this_thread::get_id();
    std::mutex lock_;
    std::deque<Waiting> queue_;
};

}  // namespace tricklet::HostSDK
