#pragma once

#include <string>

#include <fmt/core.h>

namespace tricklet::Modes {

/// The addresses of a mode's content.
class PathConstant {
public:
    explicit PathConstant(std::string folder) : folder_(std::move(folder)) {}

    std::string PrefabsPath() const { return folder_ + "/Prefabs"; }
    std::string HomeList() const { return PrefabsPath() + "/home/home_list.prefab"; }
    std::string GameMain() const { return PrefabsPath() + "/game/game_main.prefab"; }
    std::string JigsawGame() const { return PrefabsPath() + "/game/JigsawGame.prefab"; }
    std::string DetectiveGame() const { return PrefabsPath() + "/game/detective_game.prefab"; }
    std::string GetDialogPath(std::string_view name) const {
        return fmt::format("{}/dialog/{}.prefab", PrefabsPath(), name);
    }
    std::string GetItemPath(std::string_view name) const {
        return fmt::format("{}/item/{}.prefab", PrefabsPath(), name);
    }
    /// Holds a level's own pictures, sounds, texts and solution; its template stands beside it.
    std::string LevelFolder(int resIndex) const {
        return fmt::format("{}/game/level/lv{}", PrefabsPath(), resIndex);
    }
    std::string GetGameLvPath(int resIndex) const { return LevelFolder(resIndex) + ".prefab"; }

    std::string TexturePath() const { return folder_ + "/Textures"; }
    /// A detective case's data and picture.
    std::string CaseFolder(int resIndex) const {
        return fmt::format("{}/level/level_{}", TexturePath(), resIndex);
    }
    /// The pieces of a jigsaw, and the folder of their pictures.
    std::string JigsawConfig(int resIndex) const { return JigsawFolder(resIndex) + "/config.json"; }
    std::string JigsawAtlas(int resIndex) const { return JigsawFolder(resIndex) + "/atlas"; }
    std::string JigsawFolder(int resIndex) const {
        return fmt::format("{}/game/lv{}", TexturePath(), resIndex);
    }
    /// The folder of the cases' list pictures.
    std::string ListAtlas() const { return TexturePath() + "/list"; }

    std::string TextTable(std::string_view lang) const {
        return fmt::format("{}/Texts/{}.json", folder_, lang);
    }

private:
    std::string folder_;
};

}  // namespace tricklet::Modes
