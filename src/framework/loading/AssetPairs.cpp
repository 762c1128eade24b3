#include "framework/loading/AssetPairs.h"

#include "engine/assets/Content.h"

namespace tricklet::Kestrel {

Sprite SpritePair::GetSprite(const std::string& name) {
    if (atlas_.empty()) return {};
    const auto [entry, isNew] = pair_.try_emplace(name);
    if (isNew) {
        const std::string address = fmt::format("{}/{}{}", atlas_, name, kExtensionOf<Sprite>);
        if (Content::Exists(address)) entry->second = Sprite::Load(address);
    }
    return entry->second;
}

}  // namespace tricklet::Kestrel
