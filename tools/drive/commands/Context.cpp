/*
 * Finds the chosen levels under a short-lived engine, and copies the session setup for another
 * seed.
 */
#include "drive/commands/Commands.h"
#include "engine/assets/Content.h"

namespace tricklet::Drive {

std::vector<Level> Context::Levels() const {
    // The extra roots go in ahead of the default ones.
    EngineSetup bare{.contentRoots = setup.extraRoots};
    for (const auto& root : Content::DefaultRoots()) bare.contentRoots.push_back(root);
    const Engine engine(bare);
    return FindLevels(patterns);
}

SessionSetup Context::WithSeed(std::uint32_t seed) const {
    SessionSetup changed = setup;
    changed.seed = seed;
    return changed;
}

}  // namespace tricklet::Drive
