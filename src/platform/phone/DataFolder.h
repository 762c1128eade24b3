#pragma once

#include <filesystem>
#include <string>

namespace tricklet {

/// The folder with the player's progress. The store in it keeps a second copy of the game from writing there.
class DataFolder {
public:
    /// "tricklet" in the XDG data folder. An XDG_DATA_HOME that is not an absolute path is ignored, as the
    /// XDG rules say, and `ignored` is then told why.
    static std::filesystem::path DefaultPath(std::string* ignored = nullptr);

    /// Throws for an empty name. A folder that can't be made or written is no reason not to play: the
    /// store then tells the player that progress can't be saved.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }
    /// Where the pictures that the player saves go: among their others if the desktop has a folder for those.
    std::filesystem::path PicturesPath() const;

private:
    std::filesystem::path path_;
};

}  // namespace tricklet
