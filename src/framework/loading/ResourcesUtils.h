#pragma once

#include <any>
#include <vector>

#include "engine/assets/Content.h"
#include "framework/loading/AssetKinds.h"

/// Loads that answer at once. An asset stays in memory while its group or any user holds it;
/// templates are in no group.
namespace tricklet::Kestrel::ResourcesUtils {

namespace detail {
void Keep(int group, std::string_view path, std::any asset);
}

/// A `Template`, `Sprite`, `Sound` or `TextAsset`; empty when there is no such file.
template <class T>
T Load(int group, std::string_view path) {
    if (!AssetExists(path, kExtensionOf<T>)) return {};
    T asset = T::Load(path);
    if constexpr (!std::same_as<T, Template>) detail::Keep(group, path, asset);
    return asset;
}

/// Every asset of that kind below a folder.
template <class T>
std::vector<T> LoadAll(int group, std::string_view path) {
    std::vector<T> assets;
    for (const std::string& address : Content::List(path)) {
        if (address.ends_with(kExtensionOf<T>)) assets.push_back(Load<T>(group, address));
    }
    return assets;
}

void UnloadAll(int group);
/// Takes the asset that was loaded from `path` out of every group.
void UnloadAsset(const std::string& path);

}  // namespace tricklet::Kestrel::ResourcesUtils
