#pragma once

#include <filesystem>

namespace tricklet {

/// The folder with the player's progress, kept for this process alone until it ends, however it ends.
class DataFolder {
public:
    /// "tricklet" in the XDG data folder.
    static std::filesystem::path DefaultPath();

    /// Makes it if need be. Throws when it can't be written, or another copy of the game has it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Where the pictures that the player saves go: among their others if the desktop has a folder for those.
    std::filesystem::path PicturesPath() const;

private:
    std::filesystem::path path_;
    int lockFile_;
};

}  // namespace tricklet
