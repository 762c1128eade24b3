#include "modes/spotwise/SWResManager.h"

#include "engine/Log.h"
#include "framework/loading/AddressablesUtils.h"
#include "framework/loading/ResourcesUtils.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet::Spotwise {

using Kestrel::AddressablesUtils;

void SWResManager::Load() {
    if (panelObjPair_ || std::exchange(loading_, true)) return;
    AddressablesUtils::LoadAssetsAsync<Template>(
        kGroup, kPanelLabel, {this, [this](const std::vector<Template>& templates) {
                                  loading_ = false;
                                  panelObjPair_.emplace();
                                  for (const Template& panel : templates) {
                                      if (!panelObjPair_->emplace(panel.Name(), panel).second)
                                          Log::Error("Spotwise has two panels named {}", panel.Name());
                                  }
                              }});
    AddressablesUtils::LoadAssetAsync<SpriteAtlas>(kGroup, kTargetAtlas,
                                                   {this, [this](const SpriteAtlas& atlas) {
                                                        if (atlas) targetAtlas_ = atlas;
                                                    }});
}

void SWResManager::LoadAudio() {
    if (audioClipPair_) return;
    audioClipPair_.emplace();
    AddressablesUtils::LoadAssetsAsync<Sound>(kGroup, kCommonAudioLabel, {this, &SWResManager::AddClips});
    AddressablesUtils::LoadAssetsAsync<Sound>(kGroup, kAudioLabel, {this, &SWResManager::AddClips});
}

void SWResManager::AddClips(const std::vector<Sound>& clips) {
    // The first clip of a name wins.
    for (const Sound& clip : clips) audioClipPair_->emplace(clip.Name(), clip);
}

void SWResManager::LoadLevel(const std::string& name, const Callback<std::optional<Template>>& done) {
    const std::string address = kLevelFolder + name + ".prefab";
    AddressablesUtils::LoadAssetAsync<Template>(
        kLevelGroup, address,
        {done.Owner(), [done](const Template& level) { done(level ? std::optional(level) : std::nullopt); }});
    AddressablesUtils::LoadingInvoke();
}

Sprite SWResManager::LoadLevelTargetImage(std::string_view lvName) const {
    return targetAtlas_ ? targetAtlas_.Find(lvName) : Sprite();
}

std::map<std::string, std::string> SWResManager::LoadLanguageRes() {
    std::map<std::string, std::string> tables;
    for (const Kestrel::TextAsset& table :
         Kestrel::ResourcesUtils::LoadAll<Kestrel::TextAsset>(kGroup, kLanguageFolder)) {
        tables.emplace(table.name, table.text);
    }
    return tables;
}

std::vector<std::string> SWResManager::LoadLevelList() {
    const auto order = Kestrel::ResourcesUtils::Load<Kestrel::TextAsset>(kGroup, kLevelOrder);
    auto names = Kestrel::JsonUtils::ToObject<std::vector<std::string>>(order.text);
    if (!names || names->empty()) Log::Error("Spotwise has no level order at {}", kLevelOrder);
    return names.value_or(std::vector<std::string>());
}

void SWResManager::Disposeable() {
    Manager::Disposeable();
    for (const int group : {kGroup, kLevelGroup}) {
        AddressablesUtils::ReleaseAll(group);
        Kestrel::ResourcesUtils::UnloadAll(group);
    }
}

}  // namespace tricklet::Spotwise
