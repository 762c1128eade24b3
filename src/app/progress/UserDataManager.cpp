/*
 * Reads the player's progress and version record on first use, then forwards requests to them.
 * GetUserData and GetVersionData run OnStart themselves while userData_ is empty, so callers need
 * no particular order. InitVersion settles which version the player came from, and OldUser
 * compares the result.
 */
#include "app/progress/UserDataManager.h"

#include "app/util/Utils.h"
#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/FileUtils.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {
namespace {

constexpr std::string_view kVersionKey = "VersionSaveDataPath";
/// What a save with progress but no version record was written by.
constexpr std::string_view kUnmarkedVersion = "2.1.8.0";
constexpr int kDeveloperLevels = 500;

}  // namespace

void UserDataManager::OnStart() {
    userData_.emplace();
    InitVersion(userData_->HadProgress());
    if (CHEAT) {
        for (int level = 1; level <= kDeveloperLevels; ++level) userData_->SkipLevel(level);
    }
}

UserData& UserDataManager::GetUserData() {
    if (!userData_) OnStart();
    return *userData_;
}

VersionData& UserDataManager::GetVersionData() {
    if (!userData_) OnStart();
    return versionData_;
}

void UserDataManager::SetCurrentType(std::string_view modeName) {
    SetCurrentType(Utils::ToLevelType(modeName));
}

void UserDataManager::SkipLevel(int level, const Callback<>& then) {
    GetUserData().SkipLevel(level);
    then();
}

void UserDataManager::UpdateLvTipStatus(std::string_view levelName, int count) {
    GetUserData().SetLvTipsStatus(levelName, count);
    Kestrel::UIPanelManager::I().Notification("PlayPanel", PlayNotice::RefreshBulb);
}

void UserDataManager::InitVersion(bool oldUser) {
    const auto saved = Kestrel::FileUtils::ReadData<VersionData>(kVersionKey);
    versionData_ = saved.value_or(VersionData());
    if (!saved) versionData_.version = oldUser ? kUnmarkedVersion : kDataVersion;

    const std::string launchedKey = fmt::format("VersionFlagKey_{}", kDataVersion);
    if (!Store::I().Has(launchedKey)) {
        versionData_.lastVersion = versionData_.version;
        Store::I().SetInt(launchedKey, 1);
    }
    versionData_.version = kDataVersion;
    versionData_.SetDTMark();
    Kestrel::FileUtils::SaveData(kVersionKey, versionData_);
}

void UserDataManager::SaveVersionData() { Kestrel::FileUtils::SaveData(kVersionKey, GetVersionData()); }

bool UserDataManager::OldUser() {
    const VersionData& data = GetVersionData();
    return !data.lastVersion.empty() && data.lastVersion != data.version;
}

}  // namespace tricklet
