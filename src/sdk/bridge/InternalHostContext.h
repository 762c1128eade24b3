#pragma once

#include <cstdint>

namespace tricklet::HostSDK::InternalHostContext {

/// Tells the native side that the engine has started. Call it once, before the first component starts.
void Install();

/// Whether this is the main thread, the one that steps the engine.
bool IsHostThread();

/// A fresh token for a request: 2, 3, 4 and so on.
std::int64_t NewID();

}  // namespace tricklet::HostSDK::InternalHostContext
