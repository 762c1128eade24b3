/*
 * Works out where progress and saved pictures go, from the environment, the home directory and the
 * desktop's own folders.
 */
#include "platform/phone/DataFolder.h"

#include <cstdlib>

#include <glib.h>

#include "engine/Log.h"

namespace tricklet {

std::filesystem::path DataFolder::DefaultPath(std::string* ignored) {
    const char* named = std::getenv("XDG_DATA_HOME");
    std::filesystem::path home = named ? named : "";
    // An empty variable counts as unset and gives no message.
    if (!home.empty() && home.is_relative() && ignored) {
        *ignored = fmt::format("XDG_DATA_HOME is \"{}\", which is not an absolute path, so it is ignored",
                               home.string());
    }
    if (home.empty() || home.is_relative()) home = std::filesystem::path(g_get_home_dir()) / ".local/share";
    return home / "tricklet";
}

DataFolder::DataFolder(const std::filesystem::path& path) {
    if (path.empty()) throw Error("the data folder needs a name");
    // Made absolute at once, so that a later change of the working directory does not move the
    // folder.
    path_ = std::filesystem::absolute(path);
}

std::filesystem::path DataFolder::PicturesPath() const {
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return pictures ? std::filesystem::path(pictures) / "Tricklet" : path_ / "pictures";
}

}  // namespace tricklet
