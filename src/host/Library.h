#pragma once

#include <mutex>

#include "host/Agent.h"
#include "host/HostAgentApi.h"

namespace tricklet::Host {

/// All that the library holds. The entry points carry no context, so there is one for the process.
struct Library {
    static Library& I();

    /// Calls `work` with the agent, under its lock.
    template <class Work>
    static auto WithAgent(Work&& work) {
        const std::scoped_lock lock(I().agentLock);
        return work(I().agent);
    }

    /// Held all through a delivery, so that once a callback is unregistered it is not running on another
    /// thread either. Never taken while `agentLock` is held.
    std::recursive_mutex deliveryLock;
    HostAgentMessageCallback onMessage = nullptr;
    HostAgentAnswerCallback onAnswer = nullptr;

    std::mutex agentLock;
    Agent agent;
};

inline Library& Library::I() {
    static Library library;
    return library;
}

}  // namespace tricklet::Host
