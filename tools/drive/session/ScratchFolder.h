/*
 * Makes a new folder with a name of its own under the system's temporary directory, and deletes it
 * with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace tricklet::Drive {

/// A temporary folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tricklet-drive-XXXXXX";
        // mkdtemp writes the real name over the X's, so the path is taken from `name` afterwards.
        if (!mkdtemp(name.data())) throw Error("the folder {} can't be made", name);
        path_ = name;
    }
    ~ScratchFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tricklet::Drive
