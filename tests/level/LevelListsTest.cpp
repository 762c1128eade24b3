/*
 * Checks how the level lists are filtered by screen width, sensors, touch support and test group.
 * Each case builds a fresh engine around a made-up phone, loads a small configuration, sets the
 * group and then builds the lists, which read all of these.
 */
#include "app/config/ABTestManager.h"
#include "level/order/LevelLists.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using Names = LevelLists::Names;

// The fields can be changed between cases, while the engine only sees the device through its
// overrides.
struct OddPhone : Device {
    bool HasGyroscope() const override { return gyroscope; }
    bool HasMultiTouch() const override { return multiTouch; }

    bool gyroscope = true, multiTouch = true;
};

using LevelListsTest = TestGame;

TEST_F(LevelListsTest, FitTheDeviceAndThePlayersGroup) {
    struct Case {
        float width;
        bool gyroscope, multiTouch;
        ABType_Level group;
        Names normal, xmas;
    };
    // 721 and 720 lie on either side of the low resolution limit: at 720 "tiny" goes and "65_low"
    // takes the place of "65". Without a gyroscope "tilt" and "sled" go, without multi-touch
    // "pinch" goes, and group B loses "test".
    const Case cases[] = {
        {721, true, true, ABType_Level::A, {"tilt", "pinch", "tiny", "65", "test", "endAd"}, {"sled"}},
        {720, true, true, ABType_Level::A, {"tilt", "pinch", "65_low", "test", "endAd"}, {"sled"}},
        {1080, false, true, ABType_Level::A, {"pinch", "tiny", "65", "test", "endAd"}, {}},
        {1080, true, false, ABType_Level::B, {"tilt", "tiny", "65", "endAd"}, {"sled"}},
    };
    OddPhone device;
    for (const Case& test : cases) {
        device.gyroscope = test.gyroscope;
        device.multiTouch = test.multiTouch;
        engine.emplace(EngineSetup{.screenSize = {test.width, 1920}, .device = &device});
        engine->AddContent("LevelConfig.json", R"({
            "gyros": ["tilt", "sled", "lantern"], "notMultiTouch": ["pinch"], "lowResNotMultiTouch": ["tiny"],
            "lowResolution": ["65_low", "_low"], "abTestB": ["test"],
            "xmas": ["sled"], "springFestival": ["lantern"]})");
        ABTestManager::I().level = test.group;

        LevelLists lists;
        lists.Rebuild({.norSort = {"tilt", "pinch", "tiny", "65", "test"}});
        // Feeding a list its own result must change nothing: "endAd", which is added to the given
        // names, may not appear twice.
        lists.Rebuild(lists.Sort());
        EXPECT_EQ(lists.Of(LevelType::normal), test.normal);
        EXPECT_EQ(lists.Of(LevelType::xmas), test.xmas);
        // "lantern" is named among the gyroscope levels but stays even on the phone without one.
        EXPECT_EQ(lists.Of(LevelType::springFestival), Names{"lantern"});
    }
    // The engine holds a pointer to the local device, so it has to go before the device does.
    engine.reset();
}

}  // namespace
}  // namespace tricklet
