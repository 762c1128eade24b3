// The only file that is told where the checkout is, so that all others compile the same anywhere.
#include "engine/assets/Content.h"

namespace tricklet {

std::vector<std::filesystem::path> Content::DefaultRoots() {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const auto installed = (program.parent_path() / TRICKLET_INSTALLED_CONTENT).lexically_normal();
    if (!unknown && std::filesystem::is_directory(installed, unknown)) return {installed};
    return {TRICKLET_CONTENT_DIR, TRICKLET_GENERATED_DIR};
}

}  // namespace tricklet
