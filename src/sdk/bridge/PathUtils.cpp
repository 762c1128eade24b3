/*
 * Gets the cache directory from the native library when the shared Paths is built, and hands out
 * that stored string afterwards.
 */
#include "sdk/bridge/PathUtils.h"

#include <array>

#include "sdk/bridge/NativeBridge.h"

namespace tricklet::HostSDK::PathUtils {
namespace {

std::string CacheDirImpl() {
    std::array<char, kHostAgentPathCapacity> buffer{};
    std::int32_t length = 0;
    NativeBridge::HostAgent_GetCacheDir(buffer.data(), &length);
    // A length of zero, below zero or beyond the buffer is refused, so the string never reads past
    // the array.
    if (length > 0 && length <= std::ssize(buffer)) return std::string(buffer.data(), length);
    Log::Warning("PathUtils#CacheDirImpl()=>the host gave a path of length {}", length);
    return std::filesystem::temp_directory_path().string();
}

struct Paths {
    std::string cacheDir = CacheDirImpl();
};

}  // namespace

const std::string& CacheDir() { return Shared<Paths>().cacheDir; }

}  // namespace tricklet::HostSDK::PathUtils
