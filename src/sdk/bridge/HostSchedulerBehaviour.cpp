/*
 * Holds pushes from any thread in one locked queue and delivers them from Update in order of
 * arrival, at most kMessagesPerStep in a step. With seven waiting, three steps deliver 3, 3 and 1.
 */
#include "sdk/bridge/HostSchedulerBehaviour.h"

#include "engine/Scene.h"

namespace tricklet::HostSDK {

HostSchedulerBehaviour& HostSchedulerBehaviour::I() {
    // The first call builds the component, and thread_ records the thread it is built on, so that
    // call belongs on the main thread.
    struct Holder {
        Ref<HostSchedulerBehaviour> scheduler = Scene::I()
                                                    .Backstage()
                                                    .CreateChild("HostSDK.MessageFlow.Scheduler.MainObj")
                                                    ->Add<HostSchedulerBehaviour>();
    };
    return *Shared<Holder>().scheduler;
}

void HostSchedulerBehaviour::IntoMessageQueue(std::weak_ptr<IMessageCallback> callback, Message message) {
    const std::scoped_lock lock(lock_);
    queue_.push_back({std::move(callback), std::move(message)});
}

void HostSchedulerBehaviour::IntoQueue(std::function<void()>) {
    throw Error("UnSupported, Please use Schedulers.MainNet.");
}

void HostSchedulerBehaviour::Awake() { GetNode().SetName("MessageFlowScheduler"); }

void HostSchedulerBehaviour::Update() {
    for (int i = 0; i < kMessagesPerStep; ++i) {
        const std::optional<Waiting> next = TakeOldest();
        if (!next) return;
        // TakeOldest has released the lock by now, so a subscriber may queue more messages. A push
        // whose subscriber is gone is dropped but still uses up one of the step's turns.
        if (const auto subscriber = next->callback.lock()) subscriber->OnMessageReceived(next->message);
    }
}

std::optional<HostSchedulerBehaviour::Waiting> HostSchedulerBehaviour::TakeOldest() {
    const std::scoped_lock lock(lock_);
    if (queue_.empty()) return std::nullopt;
    Waiting oldest = std::move(queue_.front());
    queue_.pop_front();
    return oldest;
}

}  // namespace tricklet::HostSDK
