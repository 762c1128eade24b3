/*
 * Keeps each mode's progress, the trial levels' states and the hint counts, writing changes to the
 * Store as they are made. The constructor settles the current mode, then loads the modes, the
 * trial states and the hint counts. Modes with Borrowed progress get no entry in modes_: CurLevel
 * answers normal's level for them, and the setters ignore them. UnLockLevel and SkipLevel work on
 * the current mode, so SetCurLevelType must come first.
 */
#include "app/progress/UserData.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Common.h"
#include "app/analytics/EventManager.h"
#include "app/audio/AudioManager.h"
#include "app/util/Parse.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace tricklet {
namespace {

using Progress = ModeInfo::Progress;

constexpr std::string_view kLevelTypeKey = "levelType";
constexpr std::string_view kTallestCompletedKey = "TallestCompletedLevel";
constexpr std::string_view kTipsStatusKey = "LevelTipsStatus";

std::string CurrentKey(LevelType type) { return fmt::format("{}CurrentLevel", InfoOf(type).keyPrefix); }
std::string SolvedKey(LevelType type) { return fmt::format("{}UnlockLevels", InfoOf(type).keyPrefix); }
std::string ReachedKey(LevelType type) { return fmt::format("{}SkipLevels", InfoOf(type).keyPrefix); }
std::string TrailKey(std::string_view name) { return fmt::format("Trail_Status_{}", name); }
std::string TallestKey(LevelType type) {
    return type == LevelType::normal ? "TallestLevel" : fmt::format("{}TallestLv", InfoOf(type).keyPrefix);
}

/// A trial level's status is stored as its place in this list, from 1.
constexpr std::array kTrailStates{LevelState::Unlock, LevelState::Skip, LevelState::Lock};

// Gives Unlock 1, Skip 2 and Lock 3. A state outside the list would come out as 4 and is cut to 3,
// the same as Lock.
int TrailStatusOf(LevelState state) {
    return std::min<int>(std::ranges::find(kTrailStates, state) - kTrailStates.begin() + 1,
                         kTrailStates.size());
}

// Pieces that are no number are dropped with a warning, so "3,x,5" loads as 3 and 5. An empty text
// gives an empty list and no warning.
std::vector<int> LoadLevels(const std::string& key) {
    const std::string text = Store::I().GetString(key);
    std::vector<int> levels;
    for (const std::string_view piece : Split(text, ',')) {
        if (const auto level = ParseInt(piece)) {
            levels.push_back(*level);
        } else if (!text.empty()) {
            Log::Warning("\"{}\" in the saved {} is no level", piece, key);
        }
    }
    return levels;
}

void AddLevel(std::vector<int>& levels, int level, const std::string& key) {
    if (std::ranges::find(levels, level) != levels.end()) return;
    levels.push_back(level);
    Store::I().SetString(key, fmt::format("{}", fmt::join(levels, ",")));
}

}  // namespace

UserData::UserData() {
    const int savedType = Store::I().GetInt(kLevelTypeKey);
    curLevelType_ = static_cast<LevelType>(savedType);
    // Any saved integer survives the cast, so the result is checked: for a value that is no mode,
    // InfoOf answers an entry of another type.
    if (InfoOf(curLevelType_).type != curLevelType_) {
        Log::Warning("the saved mode {} is none of the game's", savedType);
        SetCurLevelType(LevelType::normal);
    }
    // The game does not start up in casino; normal is also saved in its place.
    if (curLevelType_ == LevelType::casino) SetCurLevelType(LevelType::normal);

    // Must be read before the loop, because LoadMode tests it for 0 and may raise it.
    tallestCompletedLvNormal_ = Store::I().GetInt(kTallestCompletedKey);
    for (const ModeInfo& mode : AllModes()) {
        if (mode.progress != Progress::Borrowed) LoadMode(mode);
    }
    // Recording Lock never takes progress away: a stored 1 stays 1, while a missing status is
    // written as 3.
    for (const std::string_view name : Common::TRAIL_LEVELS) RecordTrailStatus(name, LevelState::Lock);
    LoadTipsStatus();
}

void UserData::LoadMode(const ModeInfo& mode) {
    ModeProgress& progress = modes_[mode.type];
    progress.current = Store::I().GetInt(CurrentKey(mode.type), mode.firstLevel);
    progress.tallest = Store::I().GetInt(TallestKey(mode.type));
    if (mode.progress != Progress::Lists) return;

    progress.solved = LoadLevels(SolvedKey(mode.type));
    progress.reached = LoadLevels(ReachedKey(mode.type));
    if (progress.reached.empty()) {
        // Held in memory only; this 1 reaches the Store when SkipLevel next adds a level.
        progress.reached.push_back(1);
    } else if (mode.type == LevelType::normal) {
        // Older saves have the list but not the two tallest levels.
        hadProgress_ = true;
        // With 1, 2 and 7 reached and neither tallest level saved, the tallest becomes 7 and the
        // tallest completed 6.
        const int furthest = std::max(std::ranges::max(progress.reached), 0);
        RaiseTallest(mode.type, furthest);
        if (tallestCompletedLvNormal_ == 0) RaiseTallestCompletedLvNormal(furthest - 1);
    }
}

const UserData::ModeProgress& UserData::Of(LevelType type) const {
    static const ModeProgress kNone;
    const auto found = modes_.find(type);
    return found != modes_.end() ? found->second : kNone;
}

void UserData::SetCurLevelType(LevelType type) {
    if (type != curLevelType_) {
        // The timer calls come before the assignment, since the first one needs the mode that is
        // being left.
        EventManager::EventTimmer(curLevelType_, false);
        EventManager::TimmerInit(type);
        curLevelType_ = type;
        Store::I().SetInt(kLevelTypeKey, static_cast<int>(type));
    }
    // Runs even when the mode is unchanged.
    AudioManager::ChangeBgm(type);
}

int UserData::CurLevel(LevelType type) const {
    return Of(modes_.contains(type) ? type : LevelType::normal).current;
}

void UserData::SetCurLevel(LevelType type, int level) {
    if (!modes_.contains(type)) return;
    if (std::exchange(modes_[type].current, level) != level) Store::I().SetInt(CurrentKey(type), level);
    // Going back from level 9 to 4 changes the current level but leaves the tallest at 9.
    RaiseTallest(type, level);
}

void UserData::RaiseTallest(LevelType type, int level) {
    if (level <= modes_[type].tallest) return;
    modes_[type].tallest = level;
    Store::I().SetInt(TallestKey(type), level);
}

void UserData::RaiseTallestCompletedLvNormal(int level) {
    if (level <= tallestCompletedLvNormal_) return;
    tallestCompletedLvNormal_ = level;
    Store::I().SetInt(kTallestCompletedKey, level);
}

void UserData::UnLockLevel(int level) {
    if (InfoOf(curLevelType_).progress != Progress::Lists) return;
    // The names differ from the fields: UnLockLevel adds to solved, SkipLevel to reached. A level
    // already listed is not added again.
    AddLevel(modes_[curLevelType_].solved, level, SolvedKey(curLevelType_));
}

void UserData::SkipLevel(int level) {
    if (InfoOf(curLevelType_).progress != Progress::Lists) return;
    AddLevel(modes_[curLevelType_].reached, level, ReachedKey(curLevelType_));
}

LevelState UserData::GetTrailStatus(std::string_view name) const {
    const int status = Store::I().GetInt(TrailKey(name));
    return status >= 1 && status <= std::ssize(kTrailStates) ? kTrailStates[status - 1] : LevelState::Lock;
}

void UserData::RecordTrailStatus(std::string_view name, LevelState state) {
    // The smaller place wins, so a state moves only from Lock towards Unlock: Skip (2) followed by
    // Lock (3) stays 2.
    Store::I().SetInt(TrailKey(name), std::min(TrailStatusOf(GetTrailStatus(name)), TrailStatusOf(state)));
}

void UserData::LoadTipsStatus() {
    const std::string text = Store::I().GetString(kTipsStatusKey);
    for (const std::string_view entry : Split(text, ',')) {
        // SetLvTipsStatus ends the text with a comma, which leaves an empty last piece.
        if (entry.empty()) continue;
        const auto pieces = Split(entry, ':');
        const auto count = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
        if (count && *count >= 0) {
            TipsStatusOf(pieces[0]) = *count;
        } else {
            Log::Warning("\"{}\" in the saved {} is no count of hints", entry, kTipsStatusKey);
        }
    }
}

// Finds the level's count or appends one of 0. GetLvTipsStatus searches for itself, so that a mere
// query adds no entry.
int& UserData::TipsStatusOf(std::string_view levelName) {
    for (auto& [name, count] : levelTipsStatus_) {
        if (name == levelName) return count;
    }
    return levelTipsStatus_.emplace_back(levelName, 0).second;
}

int UserData::GetLvTipsStatus(std::string_view levelName) const {
    for (const auto& [name, count] : levelTipsStatus_) {
        if (name == levelName) return count;
    }
    return 0;
}

void UserData::SetLvTipsStatus(std::string_view levelName, int count) {
    TipsStatusOf(levelName) = count;
    // The whole list is written again each time, as in "a:2,b:1,". A name must hold neither ':'
    // nor ',', since loading splits at both.
    std::string text;
    for (const auto& [name, used] : levelTipsStatus_) text += fmt::format("{}:{},", name, used);
    Store::I().SetString(kTipsStatusKey, std::move(text));
}

}  // namespace tricklet
