#pragma once

#include <cstdint>
#include <string>

#include "modes/template/module/PrefsData.h"

namespace tricklet::Detective {

/// The Detective mode's saves, beside the progress that every mode keeps. A saved value in bad shape
/// reads as its default.
class PrefsData {
public:
    explicit PrefsData(Modes::PrefsData& prefs) : prefs_(prefs) {}

    /// Cases solved in the list's order: the last place that may be opened.
    int GetCurLevel() const { return prefs_.GetCurLevel(); }
    void UpCurLevel(int level) { prefs_.UpCurLevel(level); }

    /// Whether the hint of that doubt, from 0, of that case has been bought.
    bool IsTipLevel(int resIndex, int doubt) const { return prefs_.GetInt(TipKey(resIndex, doubt)) == 1; }
    void UpTipLevelState(int resIndex, int doubt, bool bought) {
        prefs_.SetInt(TipKey(resIndex, doubt), bought);
    }

    /// The hand that shows where to tap, until the player first finds a clue.
    bool IsShowClickGuide() const;
    void UpShowClickGuideState(bool show) { prefs_.SetInt("show_click_guide", show); }

    int GetGlobalHeart() const;
    /// Never below 0. Answers the new stock.
    int AddGlobalHeart(int delta);
    /// When the next heart began to come, in milliseconds since 1970 (UTC).
    std::int64_t GetGlobalHeartLastTime() const;
    void UpGlobalHeartLastTime(std::int64_t time);

private:
    static std::string TipKey(int resIndex, int doubt) {
        return "tip_level_" + std::to_string(resIndex) + "_" + std::to_string(doubt);
    }
    std::string Key(std::string_view name) const { return prefs_.DB_FLAG + std::string(name); }

    Modes::PrefsData& prefs_;
};

}  // namespace tricklet::Detective
