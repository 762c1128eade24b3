#include "sdk/bridge/Schedulers.h"

#include "engine/Engine.h"
#include "sdk/bridge/InternalHostContext.h"

namespace tricklet::HostSDK {

bool HostSchedulerNet::EqSchedulerThread() const { return InternalHostContext::IsHostThread(); }

void HostSchedulerNet::IntoMessageQueue(std::weak_ptr<IMessageCallback> callback, Message message) {
    Engine::Post([callback = std::move(callback), message = std::move(message)] {
        if (const auto subscriber = callback.lock()) subscriber->OnMessageReceived(message);
    });
}

void HostSchedulerNet::IntoQueue(std::function<void()> task) {
    if (task) Engine::Post(std::move(task));
}

IScheduler* Schedulers::MainNet() {
    // It has no state, and another thread may still be using it while the engine ends.
    static HostSchedulerNet holder;
    return &holder;
}

}  // namespace tricklet::HostSDK
