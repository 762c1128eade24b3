#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modes/template/module/ModeConfig.h"

namespace tricklet::Modes {

enum class GameNodeType { ALONE, JIGSAW };

/// One place in the level order.
struct HomeItemBean {
    /// The resource number, which names the level's template and texts.
    int resList = 0;
    /// The place, from 0. Progress is counted by it.
    int listIndex = 0;
    GameNodeType gameType = GameNodeType::ALONE;
};

/// A mode's prices, and what it settles when it starts: the level order and the language.
class BuildConfig {
public:
    /// In tips: what a video earns and a first hint costs; a skip; finishing the mode.
    static constexpr int VIDEO_TIP = 1, SKIP_CLUE = 2, REWARD_TIP = 2;

    explicit BuildConfig(const ModeConfig& config) : curLang(config.firstLanguage), config_(config) {}

    /// Chooses the order for the store that the game came from.
    void InitData(std::string_view platform);
    /// Empty before `InitData`.
    const std::vector<int>& GetResList() const { return Dst_Res_list; }
    int GetResListCount() const { return static_cast<int>(Dst_Res_list.size()); }
    std::optional<HomeItemBean> GetItemBean(int listIndex) const;

    /// One of the codes in Lang.h.
    std::string curLang;
    /// The mode runs alone, with no application to go back to.
    bool isDebug = false;

private:
    const ModeConfig& config_;
    std::vector<int> Dst_Res_list;
};

}  // namespace tricklet::Modes
