#pragma once

#include "sdk/bridge/NativeKey.h"
#include "sdk/bridge/Schedulers.h"

/// Hands the native side's pushes to those who subscribed to their key; the others are dropped.
namespace tricklet::HostSDK::MessageFlow {

/// Subscribing twice to one key changes nothing. Without a scheduler, the callback runs on whichever thread
/// the push came on. A subscriber may register and unregister from inside its own delivery.
void Register(std::int32_t key, IMessageCallback* callback, IScheduler* scheduler);

/// From every key.
void UnRegister(IMessageCallback* callback);

}  // namespace tricklet::HostSDK::MessageFlow
