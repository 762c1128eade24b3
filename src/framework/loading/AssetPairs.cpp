/*
 * Asks the atlas for a name once and remembers the answer, even an empty one.
 */
#include "framework/loading/AssetPairs.h"

namespace tricklet::Kestrel {

Sprite SpritePair::GetSprite(const std::string& name) {
    if (!atlas_) return {};
    const auto [entry, isNew] = pair_.try_emplace(name);
    if (isNew) entry->second = atlas_.Find(name);
    return entry->second;
}

}  // namespace tricklet::Kestrel
