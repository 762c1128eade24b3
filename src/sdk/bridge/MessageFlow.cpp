/*
 * Sends native pushes to the subscribers of their key. Register and UnRegister edit a table held
 * by one shared ProxyImpl, and the native library calls OnPush, which finds that object through a
 * static pointer. Deliver then runs each callback at once or hands it to the subscriber's
 * scheduler. One lock covers both edits and deliveries.
 */
#include "sdk/bridge/MessageFlow.h"

#include <atomic>
#include <map>
#include <mutex>

#include "sdk/bridge/NativeBridge.h"

namespace tricklet::HostSDK::MessageFlow {
namespace {

struct WrapMessageCallback {
    std::weak_ptr<IMessageCallback> callback;
    IScheduler* scheduler;

    // An expired subscriber locks to null, so it never matches a live callback.
    bool Is(const IMessageCallback* other) const { return callback.lock().get() == other; }
};

class ProxyImpl {
public:
    ProxyImpl() {
        // Set before the hook is installed, so that a push arriving at once finds the proxy. The
        // destructor undoes the two in reverse.
        registered_ = this;
        NativeBridge::HostAgent_SetMessageProxy(&OnPush);
    }
    ~ProxyImpl() {
        NativeBridge::HostAgent_SetMessageProxy(nullptr);
        registered_ = nullptr;
    }

    void Add(std::int32_t key, IMessageCallback& callback, IScheduler* scheduler) {
        const std::scoped_lock lock(lock_);
        std::vector<WrapMessageCallback>& subscribers = dict_[key];
        // A repeated callback keeps its first scheduler; the new one is ignored.
        if (std::ranges::none_of(subscribers, [&](const auto& other) { return other.Is(&callback); })) {
            subscribers.push_back({callback.WeakCallback(), scheduler});
        }
    }

    void Remove(const IMessageCallback& callback) {
        const std::scoped_lock lock(lock_);
        for (auto& [key, subscribers] : dict_) {
            std::erase_if(subscribers, [&](const auto& other) { return other.Is(&callback); });
        }
        // Runs after the loop, because erasing a key inside it would invalidate the iterator.
        std::erase_if(dict_, [](const auto& entry) { return entry.second.empty(); });
    }

private:
    static void OnPush(std::int32_t key, std::int32_t state, const std::uint8_t* bytes, std::int32_t size,
                       std::uint8_t type) {
        if (ProxyImpl* proxy = registered_) proxy->Deliver({key, state, type, CopyNativeBytes(bytes, size)});
    }

    void Deliver(const Message& message) {
        const std::scoped_lock lock(lock_);
        const auto found = dict_.find(message.Key);
        if (found == dict_.end()) return;
        // Walks a copy, since a callback may re-enter Add or Remove and change or erase the
        // original vector.
        for (const WrapMessageCallback& subscriber : std::vector(found->second)) {
            GuardedOnAnyThread([&] {
                if (subscriber.scheduler && !subscriber.scheduler->EqSchedulerThread()) {
                    subscriber.scheduler->IntoMessageQueue(subscriber.callback, message);
                } else if (const auto callback = subscriber.callback.lock()) {
                    callback->OnMessageReceived(message);
                }
            });
        }
    }

    /// The C callback carries no context, and `Shared` is for the main thread only.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above.
    static inline std::atomic<ProxyImpl*> registered_ = nullptr;

    // Recursive because Deliver holds it while callbacks run, and those may call Register or
    // UnRegister on the same thread.
    std::recursive_mutex lock_;
    std::map<std::int32_t, std::vector<WrapMessageCallback>> dict_;
};

}  // namespace

void Register(std::int32_t key, IMessageCallback* callback, IScheduler* scheduler) {
    if (!callback) throw Error("CallBack is null. key: {}", key);
    Shared<ProxyImpl>().Add(key, *callback, scheduler);
}

void UnRegister(IMessageCallback* callback) {
    if (callback) Shared<ProxyImpl>().Remove(*callback);
}

}  // namespace tricklet::HostSDK::MessageFlow
