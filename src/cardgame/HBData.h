#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cardgame/CardTable.h"
#include "engine/Device.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "framework/Manager.h"

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// The card game's day, saved as one record.
struct HBSaveData {
    /// The second map of today has been won.
    bool completed = false;
    /// Midnight of the day of the last daily reset, as "03/15/2023 00:00:00".
    std::string markDT;
    /// Days on which the game was opened.
    int days = 0;
    /// Starts of the first map today.
    int enterCount = 0;
    /// Today's factor for the theme list's figures: 0.80 to 1.16 in steps of 0.04.
    float todayPeopleRate = 0;
    /// Per tool: the offer shows the video button rather than the share button.
    bool revokeFlag = false, removeFlag = false, shuffeFlag = false;
    /// A card has been tapped once, and the pointing hand is no longer shown.
    bool tutFlag = false;

    void Bind(Kestrel::JsonFields& f);
    /// The mark as a time; now when there is none, and none when it is no date.
    std::optional<LocalTime> GetDTMark();
    /// Marks today, at midnight.
    void SetDTMark(LocalTime now);

private:
    std::optional<LocalTime> dTMark;
};

using HBSaveRecord = HBSaveData;

/// Keeps the record, and starts a new day at its first use in a run.
class HBDataManager : public Kestrel::Manager {
public:
    static constexpr const char* kSaveKey = "HBDataSavePath";

    static HBDataManager& I() { return Shared<HBDataManager>(); }

    HBSaveRecord& HBSaveData();
    void SaveData();
    void CheckDaily() {}

    /// The factor of a date: the same on every device.
    static float PeopleRateOf(int year, int month, int day);

protected:
    void Init() override;

private:
    std::optional<HBSaveRecord> hBSaveData;
};

/// What the game loads as it is entered, and frees as it is left.
class HBResourcesManager : public Kestrel::Manager {
public:
    static constexpr int kGroup = 2;
    static constexpr const char* kAtlas = "HerdBehavior/Textures/CardAtlas";
    static constexpr const char* kMapList = "HerdBehavior/Configs/HBMapConfig.json";
    static constexpr const char* kDeveloperMapList = "HerdBehavior/Configs/HBMapConfigDev.json";

    static HBResourcesManager& I();
    /// Drops the instance, so that the next entry loads everything again.
    static void Drop();

    std::vector<Sprite> CardSprites;
    std::vector<HBMapConfig> MapConfigs;
    bool HasNormalCapture = false;

    /// Loads behind the loading screen, then shows the game; a map list with a fault keeps it shut.
    void LoadAssets();

protected:
    void Disposeable() override;

private:
    std::string fault_;
    std::string mapText_;
};

}  // namespace tricklet
