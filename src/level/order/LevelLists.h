#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelType.h"
#include "app/text/LanSort.h"
#include "level/order/TrialData.h"

namespace tricklet {

/// The levels of each mode in play order, for this language, device and player, and the trial levels that
/// stand between the normal ones.
class LevelLists {
public:
    using Names = std::vector<std::string>;

    void Rebuild(LanSort lanSort);

    const LanSort& Sort() const { return sort_; }
    /// A mode without a list of its own has the normal one.
    const Names& Of(LevelType type) const;

    /// The trials on offer, by ascending level.
    const std::vector<TrialInfo>& TrialInfoList() const { return trials_; }
    /// The trial that stands before this level; null when there is none.
    const TrialInfo* TrialInfoByLv(int level) const;
    /// Also knows the apps that levels of the normal list advertise.
    const TrialInfo* TrialInfoByName(std::string_view name) const;
    /// "SP.01" for the trial of index 0.
    static std::string TrialTitle(int index);

private:
    void FitToDevice(std::map<std::string, Names> config);
    void RebuildTrials();
    /// In the first list that has it. No new name removes it.
    void Replace(const std::string& name, const std::optional<std::string>& newName);

    LanSort sort_;
    std::map<LevelType, Names> themeLists_;
    std::optional<TrialData> trialData_, glimpsyData_;
    std::vector<TrialInfo> trials_;
};

}  // namespace tricklet
