#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "framework/loading/AssetKinds.h"

namespace tricklet::Kestrel {

/// Assets by their names. An unknown name gives an empty asset.
template <class T>
class AssetPair {
public:
    /// Throws when two have the same name.
    explicit AssetPair(const std::vector<T>& assets) {
        for (const T& asset : assets) {
            if (!pair_.emplace(NameOf(asset), asset).second)
                throw Error("two assets are named \"{}\"", NameOf(asset));
        }
    }

    T operator[](const std::string& name) const {
        const auto found = pair_.find(name);
        return found != pair_.end() ? found->second : T();
    }

private:
    static std::string NameOf(const TextAsset& asset) { return asset.name; }
    static std::string NameOf(const auto& asset) { return asset.Name(); }

    std::map<std::string, T> pair_;
};

struct AudioManagePair : AssetPair<Sound> {
    using AssetPair::AssetPair;
    Sound GetAudioSource(const std::string& name) const { return (*this)[name]; }
};

struct GameObjectPair : AssetPair<Template> {
    using AssetPair::AssetPair;
    Template GetGameObject(const std::string& name) const { return (*this)[name]; }
};

struct TextAssetPair : AssetPair<TextAsset> {
    using AssetPair::AssetPair;
    TextAsset GetTextAsset(const std::string& name) const { return (*this)[name]; }
};

/// The pictures of an atlas by name. Each name is looked for once.
class SpritePair {
public:
    SpritePair() = default;
    explicit SpritePair(SpriteAtlas atlas) : atlas_(std::move(atlas)) {}

    /// Empty for an unknown name.
    Sprite GetSprite(const std::string& name);
    Sprite operator[](const std::string& name) { return GetSprite(name); }

private:
    SpriteAtlas atlas_;
    std::map<std::string, Sprite> pair_;
};

}  // namespace tricklet::Kestrel
