/*
 * Progress is read from the store once, in `Init`, and kept in memory, where the getters find it.
 * Changes go the other way: the level setters update the member and write its key at once, and
 * skip the write when nothing changes. Lists are stored as text, so `ReadLevels` and `JoinLevels`
 * must agree on the format, as must `Init` and `SaveLvTipsStatus` for the tips. Level numbers
 * count from 1, and 0 stands for nothing saved.
 */
#include "modes/spotwise/SWDataManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWResManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"

namespace tricklet::Spotwise {
namespace {

constexpr const char* kTallestLevel = "SW_TallestLevel";
constexpr const char* kTallestCompletedLevel = "SW_TallestCompletedLevel";
constexpr const char* kCurrentLevel = "SW_CurrentLevel";
// The finished levels are stored here and the opened ones under `kSkipLevels`. Progress already
// saved is found by these exact keys, so a changed key would lose it.
constexpr const char* kUnlockLevels = "SW_UnlockLevels";
constexpr const char* kSkipLevels = "SW_SkipLevels";
constexpr const char* kLevelTipsStatus = "SW_LevelTipsStatus";

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int: "12x", " 12" and an empty text all give
    // none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a,,b" gives
// three parts, and "a," gives "a" and an empty one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == text.npos ? text.npos : end - begin));
        if (end == text.npos) return parts;
        begin = end + 1;
    }
}

/// Level numbers joined with ","; a list with anything else in it is no list, and reads as empty.
std::vector<int> ReadLevels(std::string_view key) {
    const std::string text = Store::I().GetString(key);
    std::vector<int> levels;
    if (text.empty()) return levels;
    for (const std::string_view part : Split(text, ',')) {
        const std::optional<int> level = ParseInt(part);
        // One bad entry drops the whole list: "1,2,x" reads as empty, not as 1 and 2.
        if (!level || *level < 1) return {};
        levels.push_back(*level);
    }
    return levels;
}

std::string JoinLevels(const std::vector<int>& levels) { return fmt::format("{}", fmt::join(levels, ",")); }

/// A level count of the store, or 0 for anything that is not a count.
int ReadCount(std::string_view key) { return std::max(Store::I().GetInt(key), 0); }

}  // namespace

void SWDataManager::Init() {
    Manager::Init();
    tallestLevel_ = ReadCount(kTallestLevel);
    tallestCompletedLevel_ = ReadCount(kTallestCompletedLevel);
    curLevel_ = ReadCount(kCurrentLevel);

    unlockLvs_ = ReadLevels(kUnlockLevels);
    skipLvs_ = ReadLevels(kSkipLevels);
    // The tallest values are brought up to the opened list. If levels 1, 2 and 5 are open, the
    // tallest is at least 5, and a completed value of 0 becomes 4. With no list the calls pass 0
    // and -1, which the setters ignore because they only raise.
    const int opened = skipLvs_.empty() ? 0 : std::ranges::max(skipLvs_);
    SetTallestLevel(opened);
    if (tallestCompletedLevel_ == 0) SetTallestCompletedLevel(opened - 1);

    const std::string tips = Store::I().GetString(kLevelTipsStatus);
    if (!tips.empty()) {
        for (const std::string_view part : Split(tips, ',')) {
            // `SaveLvTipsStatus` ends each entry with a comma, so "cat:2,dog:1," has an empty last
            // part.
            if (part.empty()) continue;
            const std::vector<std::string_view> pieces = Split(part, ':');
            if (pieces.size() < 2) continue;
            const std::optional<int> count = ParseInt(pieces[1]);
            // A count that is negative or no number discards the tips read so far and ends the
            // reading, while an entry without a colon is just passed over.
            if (!count || *count < 0) {
                levelTipsStatus_.clear();
                break;
            }
            LVTipsStatusAdd(std::string(pieces[0]), *count);
        }
    }
    // Level 1 is always open; this is written with the list's next change.
    if (skipLvs_.empty()) skipLvs_.push_back(1);
}

const std::vector<std::string>& SWDataManager::LevelList() {
    // The flag is set by the first call, so even an empty list is read just once.
    if (!std::exchange(levelListRead_, true)) levelList_ = SWResManager::LoadLevelList();
    return levelList_;
}

bool SWDataManager::LevelIsUnlock(int level) const { return std::ranges::count(unlockLvs_, level) > 0; }
bool SWDataManager::LevelIsSkip(int level) const { return std::ranges::count(skipLvs_, level) > 0; }

LevelState SWDataManager::StateOf(int level) const {
    // Asked first because a level can be in both lists: it is opened when the one before it is
    // done, and stays opened once finished.
    if (LevelIsUnlock(level)) return LevelState::Unlock;
    return LevelIsSkip(level) ? LevelState::Skip : LevelState::Lock;
}

void SWDataManager::UnLockLevel(int level) {
    if (LevelIsUnlock(level)) return;
    unlockLvs_.push_back(level);
    SaveLevelStatusData(0);
}

void SWDataManager::SkipLevel(int level) {
    if (LevelIsSkip(level)) return;
    skipLvs_.push_back(level);
    SaveLevelStatusData(1);
}

void SWDataManager::SaveLevelStatusData(int dataType) {
    // The store writes all of a step's changes at the step's end, which is the flush.
    if (dataType == 1) Store::I().SetString(kSkipLevels, JoinLevels(skipLvs_));
    if (dataType == 0) Store::I().SetString(kUnlockLevels, JoinLevels(unlockLvs_));
}

void SWDataManager::SetCurrentLevel(int level) {
    if (level != curLevel_) {
        curLevel_ = level;
        Store::I().SetInt(kCurrentLevel, level);
    }
    // Runs even when the current level is unchanged, since the two values come from separate keys
    // and the tallest may be behind.
    SetTallestLevel(level);
}

void SWDataManager::SetTallestLevel(int level) {
    if (level <= tallestLevel_) return;
    tallestLevel_ = level;
    Store::I().SetInt(kTallestLevel, level);
}

void SWDataManager::SetTallestCompletedLevel(int level) {
    if (level <= tallestCompletedLevel_) return;
    tallestCompletedLevel_ = level;
    Store::I().SetInt(kTallestCompletedLevel, level);
}

// Changes memory only, so `Init` can fill the list through it without writing back what it has
// just read. Call `UpdateLvTipStatus` to save as well.
void SWDataManager::LVTipsStatusAdd(const std::string& lvName, int status) {
    const auto entry = std::ranges::find(levelTipsStatus_, lvName, &std::pair<std::string, int>::first);
    if (entry == levelTipsStatus_.end()) {
        levelTipsStatus_.emplace_back(lvName, status);
    } else {
        entry->second = status;
    }
}

int SWDataManager::GetLvTipsStatus(std::string_view lvName) const {
    const auto entry = std::ranges::find(levelTipsStatus_, lvName, &std::pair<std::string, int>::first);
    return entry == levelTipsStatus_.end() ? 0 : entry->second;
}

void SWDataManager::UpdateLvTipStatus(const std::string& lvName, int status) {
    LVTipsStatusAdd(lvName, status);
    SaveLvTipsStatus();
    // Sent last, so a panel that asks for the count in response gets the new one.
    Kestrel::UIPanelManager::I().Notification(SWPlayPanel::kName, SWPlayPanel::RefreshBulb);
}

void SWDataManager::SaveLvTipsStatus() const {
    if (levelTipsStatus_.empty()) return;
    std::string text;
    for (const auto& [name, count] : levelTipsStatus_) text += fmt::format("{}:{},", name, count);
    Store::I().SetString(kLevelTipsStatus, std::move(text));
}

}  // namespace tricklet::Spotwise
