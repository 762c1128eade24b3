/*
 * Loads texts and answers, by kind of asset, whether an address leads to a file.
 */
#include "framework/loading/AssetKinds.h"

#include "engine/Log.h"
#include "engine/assets/Content.h"

namespace tricklet::Kestrel {

TextAsset TextAsset::Load(std::string_view address) {
    auto text = Content::ReadText(address);
    if (!text) throw Error("there is no text \"{}\"", address);
    return {AssetName(address), std::move(*text)};
}

bool AssetExists(std::string_view address, std::string_view extension) {
    // This is the same read as in TextAsset::Load, so the two agree on which addresses exist.
    if (extension == kExtensionOf<TextAsset>) return Content::ReadText(address).has_value();
    if (extension == kExtensionOf<Sprite>) return Content::Exists(address);
    // With ".wav", "sfx/tap" is found as "sfx/tap" or "sfx/tap.wav".
    return Content::Exists(address) || Content::Exists(std::string(address).append(extension));
}

// Only the last extension goes: "data/a.b.json" gives "a.b".
std::string AssetName(std::string_view address) { return std::filesystem::path(address).stem().string(); }

}  // namespace tricklet::Kestrel
