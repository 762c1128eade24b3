/*
 * Keeps the saved day of the card game and the assets that one visit to it needs. The record is
 * parsed from the store at its first use, and Init compares its midnight mark with the clock to
 * decide whether the day's values start afresh. Callers change the record through a reference, so
 * a change reaches the store only with a SaveData after it. LoadAssets queues the pictures and the
 * map text in one group, reads the maps once both are there, and then shows either the game or the
 * themes; Disposeable releases the same group.
 */
#include "cardgame/HBData.h"

#include "app/MainSubType.h"
#include "app/progress/UserDataManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "engine/assets/Catalog.h"
#include "framework/loading/AddressablesUtils.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/JsonUtils.h"
#include "framework/storage/TimeText.h"

namespace tricklet {
namespace {

using Days = std::chrono::days;

LocalTime MidnightOf(LocalTime time) { return std::chrono::floor<Days>(time); }

}  // namespace

void HBSaveData::Bind(Kestrel::JsonFields& f) {
    f("completed", completed)("markDT", markDT)("days", days)("enterCount", enterCount);
    f("todayPeopleRate", todayPeopleRate)("revokeFlag", revokeFlag)("removeFlag", removeFlag);
    f("shuffeFlag", shuffeFlag)("tutFlag", tutFlag);
}

// The parsed mark is cached, so a change to markDT alone would go unseen here; SetDTMark sets both
// together.
std::optional<LocalTime> HBSaveData::GetDTMark() {
    if (dTMark) return dTMark;
    if (markDT.empty()) return Device::I().Now();
    dTMark = Kestrel::Utils::StringToDateTime(markDT);
    return dTMark;
}

void HBSaveData::SetDTMark(LocalTime now) {
    dTMark = MidnightOf(now);
    markDT = Kestrel::Utils::GetDateTimeStr(*dTMark);
}

float HBDataManager::PeopleRateOf(int year, int month, int day) {
    // The date's digits are the seed: 15 March 2023 gives 20230315. A draw of 3 then gives 0.8 +
    // 0.4 * 3 / 10 = 0.92.
    HBRandom random(static_cast<std::uint32_t>(year * 10000 + month * 100 + day));
    return 0.8f + (1.2f - 0.8f) * static_cast<float>(random.Next(10)) / 10.f;
}

HBSaveRecord& HBDataManager::HBSaveData() {
    if (!hBSaveData) {
        // A record that cannot be read is a day's fresh record.
        hBSaveData = Kestrel::JsonUtils::ToObject<HBSaveRecord>(Store::I().GetString(kSaveKey))
                         .value_or(HBSaveRecord{});
        SaveData();
    }
    return *hBSaveData;
}

void HBDataManager::SaveData() { Store::I().SetString(kSaveKey, Kestrel::JsonUtils::ToJson(*hBSaveData)); }

void HBDataManager::Init() {
    HBSaveRecord& data = HBSaveData();
    data.revokeFlag = data.removeFlag = data.shuffeFlag = true;
    const LocalTime now = Device::I().Now();
    const std::optional<LocalTime> mark = data.GetDTMark();
    // An empty markDT is tested apart, because GetDTMark answers it with now, which would pass for
    // a day already begun. The mark is a midnight, so one set on 15 March holds until 23:59 and
    // gives way at 00:00 on the 16th. A clock set back gives a negative difference and starts no
    // new day.
    if (!data.markDT.empty() && mark && now - *mark < Days(1)) return;

    const std::chrono::year_month_day date{std::chrono::floor<Days>(now)};
    data.todayPeopleRate =
        PeopleRateOf(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                     static_cast<int>(unsigned(date.day())));
    data.SetDTMark(now);
    data.completed = false;
    ++data.days;
    data.enterCount = 0;
    SaveData();
}

namespace {

/// The loader lasts from an entry to the release that follows it.
std::unique_ptr<HBResourcesManager>& Loader() {
    struct Slot {
        std::unique_ptr<HBResourcesManager> loader;
    };
    return Shared<Slot>().loader;
}

}  // namespace

HBResourcesManager& HBResourcesManager::I() {
    if (!Loader()) Loader() = std::make_unique<HBResourcesManager>();
    return *Loader();
}

void HBResourcesManager::Drop() {
    if (Loader()) Loader()->Dispose();
    Loader().reset();
}

void HBResourcesManager::LoadAssets() {
    using Kestrel::AddressablesUtils;
    UIManager::I().ShowLoading();
    AddressablesUtils::LoadAssetsAsync<Sprite>(
        kGroup, kAtlas, {this, [this](const std::vector<Sprite>& sprites) { CardSprites = sprites; }});
    const char* list = UserDataManager::I().CHEAT ? kDeveloperMapList : kMapList;
    AddressablesUtils::LoadAssetAsync<Kestrel::TextAsset>(
        kGroup, list, {this, [this](const Kestrel::TextAsset& text) { mapText_ = text.text; }});
    AddressablesUtils::AddLoadedCall({this, [this] {
                                          try {
                                              // Read here and not in the text's own callback,
                                              // because the check of the maps needs the number of
                                              // pictures.
                                              MapConfigs = ReadMapConfigs(mapText_, int(CardSprites.size()));
                                          } catch (const Error& fault) {
                                              // The game cannot be played on it: back to the themes.
                                              Log::Warning("{}", fault.what());
                                              // The loading screen is ended here for a fault;
                                              // otherwise the game's panel ends it once it is
                                              // shown.
                                              UIManager::I().EndLoading();
                                              Kestrel::UIPanelManager::I().ShowPanel("MainPanel",
                                                                                     {MainSubType::theme});
                                              return;
                                          }
                                          Kestrel::UIPanelManager::I().ShowPanel("HerdBehaviorPanel");
                                      }});
    AddressablesUtils::LoadingInvoke();
}

void HBResourcesManager::Disposeable() {
    HasNormalCapture = false;
    Catalog::I().Release(kGroup);
}

}  // namespace tricklet
