#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tricklet::HostSDK::HostSDKTextUtils {

/// Replaces each {n} by argument n; "{{" and "}}" stand for braces. Throws for a placeholder that is
/// malformed or has no argument.
std::string Format(std::string_view format, std::span<const std::string> args);

}  // namespace tricklet::HostSDK::HostSDKTextUtils
