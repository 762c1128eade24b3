/*
 * Works out the play order of each mode and the trials on offer. Rebuild takes the language's
 * sort, reads the theme lists from the configuration, fits both to the device and then picks the
 * trials. The order counts, since Replace edits the lists in place and needs them filled. Remote
 * trial data is kept between rebuilds, while the lists are made anew.
 */
#include "level/order/LevelLists.h"

#include "app/config/ABTestManager.h"
#include "app/config/OnlineParamManager.h"
#include "app/services/SDKManager.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/assets/Content.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet {
namespace {

/// In the order in which a name is looked for.
constexpr std::array kAdaptedThemes{LevelType::xmas, LevelType::health, LevelType::game99, LevelType::fleeOut,
                                    LevelType::xmas2020};
constexpr float kNarrowScreen = 720;

std::map<std::string, LevelLists::Names> ReadLevelConfig() {
    using Config = std::map<std::string, LevelLists::Names>;
    const auto config = Kestrel::JsonUtils::ToObject<Config>(Content::ReadText("LevelConfig").value_or(""));
    if (!config) Log::Error("LevelConfig is missing or broken");
    // After an error the game goes on with an empty map, which leaves the theme lists empty.
    return config.value_or(Config());
}

std::optional<TrialData> ReadTrials(const std::string& parameter) {
    return Kestrel::JsonUtils::ToObject<TrialData>(SDKManager::GetOnlineParam(parameter));
}

// The pointer leads into the given vector, so it holds only until that vector changes.
template <class Value>
const TrialInfo* FindTrial(const std::vector<TrialInfo>& trials, const Value& value, auto field) {
    const auto found = std::ranges::find(trials, value, field);
    return found == trials.end() ? nullptr : &*found;
}

}  // namespace

void LevelLists::Rebuild(LanSort lanSort) {
    sort_ = std::move(lanSort);
    auto config = ReadLevelConfig();
    // A theme that the configuration lacks gets an empty list here, and Of then returns that
    // rather than the normal one.
    for (const LevelType type : kAdaptedThemes) themeLists_[type] = config[std::string(NameOf(type))];
    themeLists_[LevelType::springFestival] = config["springFestival"];

    FitToDevice(std::move(config));
    // Added after the device's changes, so that it comes last, and only if the sort does not have
    // it already.
    if (!std::ranges::count(sort_.norSort, "endAd")) sort_.norSort.emplace_back("endAd");
    RebuildTrials();
}

void LevelLists::FitToDevice(std::map<std::string, Names> config) {
    const auto remove = [&](const char* list) {
        for (const std::string& name : config[list]) Replace(name, std::nullopt);
    };
    if (ABTestManager::I().level == ABType_Level::B) remove("abTestB");
    if (!Device::I().HasGyroscope()) remove("gyros");
    if (!Device::I().HasMultiTouch()) remove("notMultiTouch");
    // A screen exactly 720 wide still counts as narrow and gets the changes below.
    if (Scene::I().ScreenSize().x > kNarrowScreen) return;

    remove("lowResNotMultiTouch");
    for (const std::string& variant : config["lowResolution"]) {
        // The variant "12_low" takes the place of "12" and keeps its position in the list. A name
        // with nothing before the suffix is passed over.
        const std::size_t suffix = variant.rfind("_low");
        if (suffix != std::string::npos && suffix > 0) Replace(variant.substr(0, suffix), variant);
    }
}

void LevelLists::Replace(const std::string& name, const std::optional<std::string>& newName) {
    const auto replaceIn = [&](Names& names) {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) return false;
        if (newName) {
            *found = *newName;
        } else {
            names.erase(found);
        }
        return true;
    };
    if (replaceIn(sort_.norSort)) return;
    for (const LevelType type : kAdaptedThemes) {
        if (replaceIn(themeLists_[type])) return;
    }
}

void LevelLists::RebuildTrials() {
    // A parameter is read again at each rebuild until it parses once; from then on that copy is
    // used.
    if (!trialData_) trialData_ = ReadTrials("game_level_config_android");
    if (!glimpsyData_) glimpsyData_ = ReadTrials("glimpsy");
    // Each rebuild starts from a new sort, so the swap has to be made again every time.
    if (glimpsyData_ && glimpsyData_->isOpen) Replace("159", "159_sp");

    trials_.clear();
    if (!trialData_ || !trialData_->isOpen) return;
    // The sort is stable, so trials of the same level keep their remote order and the first that
    // passes the checks below wins.
    std::ranges::stable_sort(trialData_->data, {}, &TrialInfo::level);
    // Works on a copy, as the index is written and the trial moved away, while the remote data
    // must last for the next rebuild.
    for (TrialInfo trial : trialData_->data) {
        if (!std::ranges::count(sort_.trails, trial.name) || trial.level < 1) continue;
        if (trial.name == "share" && !OnlineParamManager::I().Enable(ESettingMenu::Share)) continue;
        // One trial for each level and one place for each name: of two at level 5, the second is
        // dropped.
        if (TrialInfoByLv(trial.level) || FindTrial(trials_, trial.name, &TrialInfo::name)) continue;
        // Counts only the trials accepted so far, so the titles run on without gaps when one is
        // passed over.
        trial.index = static_cast<int>(trials_.size());
        trials_.push_back(std::move(trial));
    }
}

const LevelLists::Names& LevelLists::Of(LevelType type) const {
    const auto own = themeLists_.find(type);
    return own == themeLists_.end() ? sort_.norSort : own->second;
}

const TrialInfo* LevelLists::TrialInfoByLv(int level) const {
    return FindTrial(trials_, level, &TrialInfo::level);
}

// The trials on offer come first, then the second remote list if it is open. The pointer must not
// be kept across a rebuild.
const TrialInfo* LevelLists::TrialInfoByName(std::string_view name) const {
    if (const TrialInfo* trial = FindTrial(trials_, name, &TrialInfo::name)) return trial;
    return glimpsyData_ && glimpsyData_->isOpen ? FindTrial(glimpsyData_->data, name, &TrialInfo::name)
                                                : nullptr;
}

std::string LevelLists::TrialTitle(int index) { return fmt::format("SP.{:02}", index + 1); }

}  // namespace tricklet
