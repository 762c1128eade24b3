#pragma once

#include <algorithm>
#include <string>

#include "engine/Store.h"

namespace tricklet::Modes {

/// A mode's saved progress.
class PrefsData {
public:
    explicit PrefsData(const std::string& flag) : DB_FLAG("vm_" + flag + "_") {}

    /// The list index of the first unsolved level. It may lie beyond an order that has been shortened; below
    /// the first, where no play puts it, it reads as none solved, so that the first level still opens.
    int GetCurLevel() const { return std::max(0, GetInt("cur_level")); }
    void UpCurLevel(int level) { SetInt("cur_level", level); }

    /// Whether the hint of the level with this resource number has been paid for.
    bool IsTipLevel(int resLevel) const { return GetInt(TipKey(resLevel)) == 1; }
    void UpTipLevelState(int resLevel, bool isTip) { SetInt(TipKey(resLevel), isTip); }

    bool IsPassAll() const { return GetInt("key_is_pass_all") == 1; }
    void UpPassAllState(bool isPass) { SetInt("key_is_pass_all", isPass); }

    /// The reward for finishing the mode is waiting.
    bool IsShowReward() const { return GetInt("key_is_show_reward") == 1; }
    void UpShowRewardState(bool isShow) { SetInt("key_is_show_reward", isShow); }

    /// The level number up to which a progress bar has been seen to fill.
    int GetOverProgressLevel() const { return GetInt("key_over_progress_level"); }
    void UpOverProgressLevel(int level) { SetInt("key_over_progress_level", level); }

    /// For a mode's further keys. 0 when absent.
    int GetInt(const std::string& key) const { return Store::I().GetInt(DB_FLAG + key); }
    void SetInt(const std::string& key, int value) { Store::I().SetInt(DB_FLAG + key, value); }

    const std::string DB_FLAG;

private:
    static std::string TipKey(int resLevel) { return "tip_level_" + std::to_string(resLevel); }
};

}  // namespace tricklet::Modes
