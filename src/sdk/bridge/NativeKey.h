#pragma once

#include "host/HostKeys.h"

namespace tricklet::HostSDK {

/// Both sides of the bridge read the one table of keys: `NativeKey::kSceneReady`.
namespace NativeKey = Host::Key;

}  // namespace tricklet::HostSDK
