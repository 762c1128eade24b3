/*
 * Loads a beta-test campaign from a remote parameter and the player's history from storage, then
 * answers whether to invite this player. Init must run before the queries, since without a
 * campaign both Enable and RedMark are false. A click stores the campaign's id, which keeps Enable
 * false from then on, and tells the main panel to refresh.
 */
#include "app/prompts/TestFlightManager.h"

#include "app/MainSubType.h"
#include "app/services/SDKManager.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/FileUtils.h"

namespace tricklet {
namespace {

constexpr std::string_view kSaveKey = "TestFlightSaveData";

/// Unlike a survey, a beta test that names no audience has none.
bool IsInvited(Audience audience) {
    return audience >= Audience::NewPlayers && audience <= Audience::Everyone && !LeavesPlayerOut(audience);
}

}  // namespace

void TestFlightConfig::Bind(Kestrel::JsonFields& f) {
    f("id", id)("showType", showType)("switch_on", switch_on)("offset", offset)("hour", hour)("url", url);
}

void TestFlightData::Bind(Kestrel::JsonFields& f) { f("clickIDS", clickIDS)("redMarkIDS", redMarkIDS); }

void TestFlightManager::Init() {
    const std::string remote = SDKManager::GetOnlineParam("IOSTestflight_OnlinePara");
    config_ = Kestrel::JsonUtils::ToObject<TestFlightConfig>(remote);
    // When ReadData gives nothing, both id lists start empty.
    testFlightData_ = Kestrel::FileUtils::ReadData<TestFlightData>(kSaveKey).value_or(TestFlightData());
}

bool TestFlightManager::Enable() const {
    if (!config_ || !config_->switch_on || !IsInvited(config_->showType)) return false;
    if (std::ranges::count(testFlightData_.clickIDS, config_->id)) return false;
    UserDataManager& player = UserDataManager::I();
    // Both bounds are inclusive. With hour 48 and offset 10, a player 47.5 hours after the first
    // launch is refused, and one at 48 hours who has completed normal level 10 passes.
    const LocalTime firstLaunch = player.GetVersionData().GetDTMark();
    return Device::I().Now() - firstLaunch >=
               std::chrono::duration<double, std::ratio<3600>>(config_->hour) &&
           player.GetUserData().TallestCompletedLvNormal() >= config_->offset;
}

bool TestFlightManager::RedMark() const {
    return config_ && !std::ranges::count(testFlightData_.redMarkIDS, config_->id);
}

void TestFlightManager::TestFlightClick() {
    // An id is added once at most, but the main panel is notified even when nothing was added.
    if (config_ && !std::ranges::count(testFlightData_.clickIDS, config_->id)) {
        testFlightData_.clickIDS.push_back(config_->id);
        Kestrel::FileUtils::SaveData(kSaveKey, testFlightData_);
    }
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::RefreshTestFlight);
}

}  // namespace tricklet
