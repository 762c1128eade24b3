/*
 * Fills numbered placeholders through fmt, building the result in a string buffer shared through
 * Cache.
 */
#include "sdk/i18n/HostSDKTextUtils.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/Log.h"
#include "sdk/Cache.h"

namespace tricklet::HostSDK {

std::string HostSDKTextUtils::Format(std::string_view format, std::span<const std::string> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Stored by reference to avoid copying; the arguments outlive the store.
    for (const std::string& arg : args) store.push_back(std::cref(arg));
    std::string& builder = Cache::Instance().StringBuilderCache;
    // Drops what an earlier call left, even one that threw halfway.
    builder.clear();
    try {
        fmt::vformat_to(std::back_inserter(builder), format, store);
    } catch (const fmt::format_error& error) {
        throw Error("Cannot fill in \"{}\": {}", format, error.what());
    }
    return builder;
}

}  // namespace tricklet::HostSDK
