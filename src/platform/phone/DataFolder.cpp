#include "platform/phone/DataFolder.h"

#include <cstring>

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"

namespace tricklet {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) {
        const bool writable = access(folder.c_str(), W_OK) == 0;
        const int file = writable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
        if (file >= 0) return file;
        failure.assign(errno, std::generic_category());
    }
    throw Error("can't write to the data folder {}: {}", folder.string(), failure.message());
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    return std::filesystem::path(g_get_user_data_dir()) / "tricklet";
}

DataFolder::DataFolder(const std::filesystem::path& path)
    : path_(std::filesystem::absolute(path)), lockFile_(OpenLockFile(path_)) {
    // A file system without locks fails in other ways, and is no reason not to play.
    if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lockFile_);
        throw Error("the game is already running with the data folder {}", path_.string());
    }
}

DataFolder::~DataFolder() { close(lockFile_); }

std::filesystem::path DataFolder::PicturesPath() const {
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return pictures ? std::filesystem::path(pictures) / "Tricklet" : path_ / "pictures";
}

}  // namespace tricklet
