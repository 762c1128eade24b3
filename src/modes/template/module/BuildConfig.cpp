/*
 * Settles which levels a mode plays and in what order, and turns a place in that order into the
 * level to open.
 */
#include "modes/template/module/BuildConfig.h"

#include <algorithm>

namespace tricklet::Modes {

void BuildConfig::InitData(std::string_view platform) {
    Dst_Res_list = config_.ResList;
    if (std::ranges::count(config_.platforms, platform) == 0) return;
    // In Fool's order this removes 13 and 2, so level 8 moves up from place 7 to 5.
    for (const int resIndex : config_.leftOutOnPlatforms) std::erase(Dst_Res_list, resIndex);
}

std::optional<HomeItemBean> BuildConfig::GetItemBean(int listIndex) const {
    if (listIndex < 0 || listIndex >= GetResListCount()) return {};
    const int resIndex = Dst_Res_list[listIndex];
    const bool jigsaw = std::ranges::count(config_.jigsaws, resIndex) > 0;
    return HomeItemBean{resIndex, listIndex, jigsaw ? GameNodeType::JIGSAW : GameNodeType::ALONE};
}

}  // namespace tricklet::Modes
