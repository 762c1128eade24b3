/*
 * Pairs answers from the native side with the receivers waiting for them. Add files a request
 * under its token, and OnAnswer takes it out and runs the receiver in place or through its
 * scheduler. Entries are removed under the lock, so a request is answered at most once.
 */
#include "sdk/bridge/ConnectionProxy.h"

#include "sdk/bridge/NativeBridge.h"

namespace tricklet::HostSDK {

void CallbackDisposable::Dispose() {
    // The exchange lets only the first caller through, even across threads.
    if (!disposed_.exchange(true)) ConnectionProxy::I().FastRemove(token_);
}

ConnectionProxy::ConnectionProxy() {
    registered_ = this;
    NativeBridge::HostAgent_SetConnectionCallback(&OnAnswer);
}

ConnectionProxy::~ConnectionProxy() {
    NativeBridge::HostAgent_SetConnectionCallback(nullptr);
    registered_ = nullptr;
    // Handles can outlive the proxy; marked ones no longer call into it.
    for (auto& [token, request] : callbackDict_) request.disposable->disposed_ = true;
}

std::shared_ptr<CallbackDisposable> ConnectionProxy::Add(std::int64_t token, Receiver receiver,
                                                         IScheduler* scheduler) {
    // This must precede the lock below, since Remove takes the same non-recursive mutex.
    Remove(token);
    auto disposable = std::make_shared<CallbackDisposable>(token);
    const std::scoped_lock lock(globalLock_);
    callbackDict_[token] = {std::move(receiver), scheduler, disposable};
    return disposable;
}

bool ConnectionProxy::FastRemove(std::int64_t token) {
    const std::scoped_lock lock(globalLock_);
    return callbackDict_.erase(token) > 0;
}

std::optional<ConnectionProxy::Request> ConnectionProxy::Remove(std::int64_t token) {
    const std::scoped_lock lock(globalLock_);
    auto entry = callbackDict_.extract(token);
    if (!entry) return std::nullopt;
    entry.mapped().disposable->disposed_ = true;
    return std::move(entry.mapped());
}

void ConnectionProxy::OnAnswer(std::int32_t /*key*/, std::int64_t token, const std::uint8_t* record,
                               std::int32_t size) {
    ConnectionProxy* proxy = registered_;
    std::optional<Request> request = proxy ? proxy->Remove(token) : std::nullopt;
    if (!request) return;
    GuardedOnAnyThread([&] {
        // The bytes are copied now because a queued task runs after this callback has returned. A
        // negative size counts as 0.
        auto task = [receiver = std::move(request->receiver),
                     answer = CopyNativeBytes(record, std::max(size, 0))] { receiver(answer); };
        if (!request->scheduler || request->scheduler->EqSchedulerThread()) return task();
        request->scheduler->IntoQueue(std::move(task));
    });
}

}  // namespace tricklet::HostSDK
