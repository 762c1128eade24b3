#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "framework/Manager.h"

namespace tricklet::Spotwise {

/// Loads the mode's content and lets go of it when the mode is released.
class SWResManager : public Kestrel::Manager {
public:
    /// The loader's groups: the mode's content, and its level templates.
    static constexpr int kGroup = 5, kLevelGroup = 6;
    static constexpr const char* kPanelLabel = "Assets/Spotwise/SWPanelObjs";
    static constexpr const char* kAudioLabel = "Assets/Spotwise/SWAudio";
    static constexpr const char* kCommonAudioLabel = "CommonAudio";
    static constexpr const char* kTargetAtlas = "Assets/Modules/Spotwise/Targets/Atlas";
    static constexpr const char* kLevelFolder = "Assets/LevelRes/Spotwise/";
    static constexpr const char* kLevelOrder = "Assets/Spotwise/Configs/levels";
    static constexpr const char* kLanguageFolder = "Assets/Spotwise/Lans";

    /// Queues the panel templates and the target pictures, unless they are here already.
    void Load();
    /// Queues every clip, unless that has been done.
    void LoadAudio();
    /// Queues a level's template and starts the queue; `done` gets none when it can't be loaded.
    static void LoadLevel(const std::string& name, const Callback<std::optional<Template>>& done);
    /// The target's picture of a level, or none.
    Sprite LoadLevelTargetImage(std::string_view lvName) const;

    /// Every text table, by name.
    static std::map<std::string, std::string> LoadLanguageRes();
    /// Empty when the order is missing or malformed.
    static std::vector<std::string> LoadLevelList();

    /// Empty until the templates have loaded.
    const std::optional<std::map<std::string, Template>>& PanelObjPair() const { return panelObjPair_; }
    /// None before `LoadAudio`.
    const std::optional<std::map<std::string, Sound>>& AudioClipPair() const { return audioClipPair_; }

protected:
    void Disposeable() override;

private:
    void AddClips(const std::vector<Sound>& clips);

    std::optional<std::map<std::string, Template>> panelObjPair_;
    std::optional<std::map<std::string, Sound>> audioClipPair_;
    SpriteAtlas targetAtlas_;
    bool loading_ = false;
};

}  // namespace tricklet::Spotwise
