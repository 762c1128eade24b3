/*
 * Checks that the player's progress is written under the right store keys, survives a restart, and
 * is rebuilt from older or damaged saves. Most expectations compare the managers with raw store
 * values, because those key names and text formats are what a later run reads back. Where a test
 * writes keys by hand, it does so before it first touches the managers.
 */
#include "app/progress/RedMarkManager.h"
#include "app/progress/UserDataManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public TestGame {
protected:
    static UserDataManager& User() { return UserDataManager::I(); }
    static UserData& Data() { return User().GetUserData(); }
};

TEST_F(Progress, ANewPlayerHasReachedLevelOneAndStaysNew) {
    EXPECT_EQ(Data().CurLevel(LevelType::xmas), 1);
    EXPECT_EQ(Data().CurLevel(LevelType::fool), 0);
    EXPECT_THAT(Data().SkipLvs(LevelType::springFestival), ElementsAre(1));
    EXPECT_FALSE(Store::I().Has("SkipLevels"));
    EXPECT_EQ(Store::I().GetInt("Trail_Status_share"), 3);
    // From here the store holds reached levels, as an older save would. The restart below must
    // still not turn this player into an old user.
    User().SkipLevel(2);
    const std::string version = Store::I().GetString("VersionSaveDataPath");
    EXPECT_THAT(version, testing::StartsWith(R"({"version":"2.1.9.0","lastVersion":"2.1.9.0","markDT":")"));

    // One hour past the 48-hour window checked below. The version record must stay identical, so a
    // restart may not renew its time mark.
    phone.skipped = std::chrono::hours(49);
    Restart();
    EXPECT_FALSE(User().OldUser());
    EXPECT_FALSE(User().GetVersionData().InTimmerHour(48));
    EXPECT_EQ(Store::I().GetString("VersionSaveDataPath"), version);
}

TEST_F(Progress, AnOlderSaveIsCarriedOver) {
    // The list is out of order on purpose: the tallest level is the largest entry, 7, and not the
    // last, 2. The tallest completed level follows as 6.
    Store::I().SetString("SkipLevels", "1,7,2");
    Store::I().SetInt("levelType", 10);
    EXPECT_EQ(Data().TallestLv(LevelType::normal), 7);
    EXPECT_EQ(Store::I().GetInt("TallestCompletedLevel"), 6);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Store::I().GetInt("levelType", -1), 0);
    Restart();
    EXPECT_TRUE(User().OldUser());
}

TEST_F(Progress, EachModeSavesUnderItsOwnKeys) {
    const struct {
        LevelType type;
        // A null key marks a mode whose solved levels are expected to stay empty.
        const char *current, *tallest, *solved, *reached;
    } modes[] = {
        {LevelType::normal, "CurrentLevel", "TallestLevel", "UnlockLevels", "SkipLevels"},
        {LevelType::fleeOut, "FleeOutCurrentLevel", "FleeOutTallestLv", "FleeOutUnlockLevels",
         "FleeOutSkipLevels"},
        {LevelType::spotwise, "SpotwiseCurrentLevel", "SpotwiseTallestLv", nullptr, nullptr},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.current);
        User().SetCurrentType(mode.type);
        // Going back to 3 must lower the current level but leave the tallest at 5. The second
        // round must add no duplicates, so the lists keep the order of first entry: "5,3", and
        // "1,5,3" where level 1 was already reached.
        for (const int level : {5, 3, 5, 3}) {
            User().SetCurrentLevel(level);
            User().SkipLevel(level);
            User().UnLockLevel(level);
        }
        EXPECT_EQ(Store::I().GetInt(mode.current), 3);
        EXPECT_EQ(Store::I().GetInt(mode.tallest), 5);
        if (mode.solved) {
            EXPECT_EQ(Store::I().GetString(mode.solved), "5,3");
            EXPECT_EQ(Store::I().GetString(mode.reached), "1,5,3");
        } else {
            EXPECT_THAT(Data().UnlockLvs(mode.type), IsEmpty());
        }
    }

    // The 40 set under this type must not show in the real current level, which stays at the 3
    // that the loop left behind.
    User().SetCurrentType("tap");
    User().SetCurrentLevel(40);
    EXPECT_EQ(Data().CurLevel_Real(), 3);
}

TEST_F(Progress, TrialsAndHintsSurviveARestartAndASolvedTrialStaysSolved) {
    User().UnLockLevel("other");
    User().UpdateLvTipStatus("9", 1);
    User().UpdateLvTipStatus("2_pop", 1);
    // Replaces the value in place, so "9" keeps its position ahead of "2_pop".
    User().UpdateLvTipStatus("9", 2);
    EXPECT_EQ(Store::I().GetString("LevelTipsStatus"), "9:2,2_pop:1,");

    Restart();
    // Skipping comes after solving here, and must not lower the saved state from Unlock.
    User().SkipLevel("other");
    EXPECT_EQ(User().GetTrailStatus("other"), LevelState::Unlock);
    EXPECT_EQ(User().GetTrailStatus("unknown"), LevelState::Lock);
    EXPECT_EQ(User().GetLvTipsStatus("9"), 2);
}

TEST_F(Progress, TheGameStartsOnADamagedSaveAndKeepsWhatItCanRead) {
    Store& store = Store::I();
    store.SetInt("levelType", 99);
    // The word, the empty entry and the number too large for 32 bits are dropped one by one; 1 and
    // 3 around them survive.
    store.SetString("UnlockLevels", "1,x,,99999999999,3");
    // Entries with no value, a word or a negative value are dropped, which leaves 4 and 8.
    store.SetString("LevelTipsStatus", "4:2,5,6:many,7:-1,8:1");
    store.SetString("Tips", "lots");
    store.SetString("VersionSaveDataPath", R"({"version":[],"markDT":"soon"})");
    store.SetString("EventData", "{\"SkipCount\":");
    // Neither byte can occur in valid UTF-8.
    store.SetString("RedMardSaveDataPath", "\xff\xfe");
    store.SetInt("CurrentLANKey", 77);
    Boot();
    Wait(6);

    EXPECT_EQ(User().GetCurrentType(), LevelType::normal);
    EXPECT_THAT(Data().UnlockLvs(LevelType::normal), ElementsAre(1, 3));
    User().UpdateLvTipStatus("9", 1);
    EXPECT_EQ(store.GetString("LevelTipsStatus"), "4:2,8:1,9:1,");
    EXPECT_NE(User().GetVersionData().markDT, "soon");
    EXPECT_TRUE(RedMarkManager::I().GetRedMarkData().themeList);
}

TEST_F(Progress, TheThemeListHasADotOnlyForItsOwnEntries) {
    RedMarkData& marks = RedMarkManager::I().GetRedMarkData();
    // This entry does not belong to the theme list, so the check leaves the list's mark alone and
    // saves nothing. The change to herdBehavior further down does clear it, and that result has to
    // outlast the restart.
    marks.detective = RedMarkData::kNew;
    RedMarkManager::I().CheckThemeRedMard();
    EXPECT_TRUE(marks.themeList);
    EXPECT_FALSE(Store::I().Has("RedMardSaveDataPath"));

    marks.herdBehavior = RedMarkData::kNew;
    RedMarkManager::I().CheckThemeRedMard();
    Restart();
    EXPECT_FALSE(RedMarkManager::I().GetRedMarkData().themeList);
}

}  // namespace
}  // namespace tricklet
