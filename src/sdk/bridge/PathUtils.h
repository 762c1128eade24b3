#pragma once

#include <string>

namespace tricklet::HostSDK::PathUtils {

/// The native side's cache directory, asked for once; failing that, the system's temporary one.
const std::string& CacheDir();

}  // namespace tricklet::HostSDK::PathUtils
