#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "engine/Shared.h"
#include "sdk/bridge/Schedulers.h"

namespace tricklet::HostSDK {

/// The handle of a request. Letting go of it does not cancel the request.
class IHostAgentDisposable {
public:
    virtual ~IHostAgentDisposable() = default;
    /// Cancels the request if it is still waiting: its answer will be ignored.
    virtual void Dispose() = 0;
};

class CallbackDisposable final : public IHostAgentDisposable {
public:
    explicit CallbackDisposable(std::int64_t token) : token_(token) {}

    std::int64_t Token() const { return token_; }
    void Dispose() override;

private:
    friend class ConnectionProxy;

    const std::int64_t token_;
    /// Also set by an answer or a replacement, so an old handle never cancels a newer request of its token.
    std::atomic<bool> disposed_ = false;
};

/// The requests that wait for an answer from the native side, by token. Answers may come on any thread.
class ConnectionProxy {
public:
    /// Takes an answer's bytes; none when the answer has no record.
    using Receiver = std::function<void(const std::optional<Bytes>&)>;

    static ConnectionProxy& I() { return Shared<ConnectionProxy>(); }
    ConnectionProxy();
    ~ConnectionProxy();

    /// Replaces any request that waits under the same token. Without a scheduler, the receiver runs on
    /// whichever thread the answer comes on.
    std::shared_ptr<CallbackDisposable> Add(std::int64_t token, Receiver receiver, IScheduler* scheduler);
    /// Forgets a request. False when none was waiting.
    bool FastRemove(std::int64_t token);

private:
    struct Request {
        Receiver receiver;
        IScheduler* scheduler;
        std::shared_ptr<CallbackDisposable> disposable;
    };

    static void OnAnswer(std::int32_t key, std::int64_t token, const std::uint8_t* record, std::int32_t size);
    /// Takes a request out and marks its handle.
    std::optional<Request> Remove(std::int64_t token);

    /// The C callback carries no context, and `Shared` is for the main thread only.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above.
    static inline std::atomic<ConnectionProxy*> registered_ = nullptr;

    std::mutex globalLock_;
    std::map<std::int64_t, Request> callbackDict_;
};

}  // namespace tricklet::HostSDK
