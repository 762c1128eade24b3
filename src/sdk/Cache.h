#pragma once

#include <string>

namespace tricklet::HostSDK {

/// Room that each thread reuses for building texts. Nothing in it means anything between two uses.
struct Cache {
    static Cache& Instance() {
        thread_local Cache cache;
        return cache;
    }

    std::string StringBuilderCache;
};

}  // namespace tricklet::HostSDK
