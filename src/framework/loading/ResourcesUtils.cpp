/*
 * Keeps loaded assets by group and path in one shared store; erasing an entry ends that group's
 * hold on the asset.
 */
#include "framework/loading/ResourcesUtils.h"

#include <map>

#include "engine/Shared.h"

namespace tricklet::Kestrel::ResourcesUtils {
namespace {

struct Kept {
    std::map<int, std::map<std::string, std::any>> groups;
};

}  // namespace

void detail::Keep(int group, std::string_view path, std::any asset) {
    // Loading a path again replaces its entry in the group, so holds don't add up.
    Shared<Kept>().groups[group][std::string(path)] = std::move(asset);
}

void UnloadAll(int group) { Shared<Kept>().groups.erase(group); }

void UnloadAsset(const std::string& path) {
    for (auto& [group, assets] : Shared<Kept>().groups) assets.erase(path);
}

}  // namespace tricklet::Kestrel::ResourcesUtils
