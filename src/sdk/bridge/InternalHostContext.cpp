/*
 * Announces the engine's start, recognises the main thread and issues request tokens from one
 * atomic counter.
 */
#include "sdk/bridge/InternalHostContext.h"

#include <atomic>

#include "sdk/bridge/NativeBridge.h"

namespace tricklet::HostSDK::InternalHostContext {
namespace {

struct Tokens {
    std::atomic<std::int64_t> sID = 1;
};

}  // namespace

void Install() { NativeBridge::HostAgent_HostStarted(); }

bool IsHostThread() { return Engine::IsMainThread(); }

// Incrementing first means the initial 1 is never issued.
std::int64_t NewID() { return ++Shared<Tokens>().sID; }

}  // namespace tricklet::HostSDK::InternalHostContext
