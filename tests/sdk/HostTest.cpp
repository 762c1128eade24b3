/*
 * Tests the simulated host by the numbered keys the game calls it with. Questions are answered at
 * once, while pushes, notices and focus changes show up after a step. A settings file in the test
 * folder changes the answers, but it is read at launch, so the tests write it first and then
 * launch again. What the host would do to the device is collected by the fixture as notices,
 * opened links, focus changes and a quit flag, which the tests compare.
 */
#include "sdk/bridge/HostAgent.h"
#include "sdk/bridge/MessageFlow.h"
#include "sdk/bridge/PathUtils.h"
#include "support/Hex.h"
#include "support/HostedEngine.h"

namespace tricklet::HostSDK {
namespace {

using HostAgent::CallNativeReturn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using HostLibrary = HostedEngine;

// Writes each push as key, state and text, with "-" for a missing text. The null scheduler has it
// called directly, so one list also shows the order in which the pushes came.
struct Pushes : IMessageCallback {
    Pushes() {
        for (const int key : {114, 115, 116}) MessageFlow::Register(key, this, nullptr);
    }
    void OnMessageReceived(const Message& message) override {
        seen.push_back(fmt::format("{} {} {}", message.Key, message.State,
                                   message.CovertData<std::string>().value_or("-")));
    }

    std::vector<std::string> seen;
};

TEST_F(HostLibrary, ByDefaultThereAreVideosAndNoAdverts) {
    EXPECT_TRUE(HostAgent::HasIncentiveVideo());
    EXPECT_FALSE(HostAgent::HasBanner());
    EXPECT_EQ(HostAgent::GetBannerHeight(false), 0);
    // The list is present but empty, which differs from a missing list; dereferencing it relies on
    // that.
    EXPECT_THAT(*CallNativeReturn<NativeAdDatas>(100, IntNativeData{50})->adDatas, IsEmpty());
    EXPECT_FALSE(CallNativeReturn<BoolNativeData>(109)->Data);
    EXPECT_EQ(CallNativeReturn<StringNativeData>(117)->Data, R"(["CheckIn","Store"])");
    EXPECT_EQ(PathUtils::CacheDir(), folder.Path() / "cache");
    Step();
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(HostLibrary, ThePlayersFileOverridesWhatItNames) {
    folder.Write("host-settings.json", R"({
        "menu": null, "bannerHeight": 150, "video": "unready", "installedApps": ["b"],
        "startUp": {"state": 12306, "text": "Tap"},
        "screenTime": {"promptAtStart": true, "attentionAfterSeconds": 2},  // The result stays 1.
        "remoteParameters": {"plain": "1", "nested": {"level": 3}},
        "adCards": [{"position": 4, "name": "A", "pkg": "a"}, {"position": 9, "name": "B", "pkg": "b", "image": "i"}]
    })");
    Launch();
    // A null in the file is a value of its own: it removes the default menu, whereas leaving the
    // name out would keep it.
    EXPECT_EQ(CallNativeReturn<StringNativeData>(117)->Data, std::nullopt);
    EXPECT_TRUE(CallNativeReturn<BoolNativeData>(118)->Data);
    EXPECT_TRUE(CallNativeReturn<BoolNativeData>(119)->Data);
    EXPECT_TRUE(CallNativeReturn<BoolNativeData>(106, StringNativeData{"b"})->Data);
    EXPECT_FALSE(HostAgent::HasIncentiveVideo());
    EXPECT_EQ(HostAgent::GetBannerHeight(false), 150);
    EXPECT_EQ(HostAgent::GetOnlineParam("plain"), "1");
    // A parameter that is not a string is handed out as compact JSON text.
    EXPECT_EQ(HostAgent::GetOnlineParam("nested"), R"({"level":3})");
    const NativeAdData first{4, "A", "a"};
    // The number sent along limits the cards, so 1 gives only the first of the two.
    EXPECT_THAT(*CallNativeReturn<NativeAdDatas>(100, IntNativeData{1})->adDatas, ElementsAre(first));
    // Asks for a replacement for the first card. The second card comes back with the position of
    // the one it replaces, 4, and not with its own 9.
    EXPECT_EQ(CallNativeReturn<NativeAdData>(101, first), (NativeAdData{4, "B", "b", "i"}));

    Pushes pushes;
    HostAgent::SendMessage(115, 0);
    HostAgent::SendMessage(113, 0);
    machine->Step(1.5f);
    // Emptying the list lets the next check see only later pushes. The 1 in the second push is the
    // default result, kept because the file sets only other members of the same object.
    EXPECT_THAT(std::exchange(pushes.seen, {}), ElementsAre("115 12306 Tap", "114 1 -"));
    machine->Step(1.5f);
    // Two more steps of 1.5 seconds pass the limit of 2 seconds, yet the push comes only once.
    machine->Step(1.5f);
    EXPECT_THAT(pushes.seen, ElementsAre("116 0 -"));
}

TEST_F(HostLibrary, AFaultySettingsFileIsIgnoredWholeWithANotice) {
    // A misspelt name, a wrong type, a missing brace and a list instead of an object. The first
    // three hold a good banner height, which must be dropped along with the rest.
    for (const char* faulty : {R"({"bannerHeight": 9, "vidoe": "failed"})",
                               R"({"bannerHeight": 9, "menu": 3})", R"({"bannerHeight": 9)", "[]"}) {
        folder.Write("host-settings.json", faulty);
        Launch();
        Step();
        EXPECT_FALSE(HostAgent::HasBanner()) << faulty;
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("host-settings.json"))) << faulty;
    }
}

TEST_F(HostLibrary, PicturesGoToThePicturesFolderAndOverwriteNothing) {
    // This yields only a path. Nothing has been written there yet, so the first attempt to share
    // it ends in a notice.
    const NullableText capture = CallNativeReturn<StringNativeData>(127, IntNativeData{1})->Data;
    HostAgent::Share(capture, HostAgentMediaType::Image, HostAgentMediaPlatform::More, false);
    Step();
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("could not be saved")));

    // The temporary stream closes at the end of this statement, so all 7 bytes are in the file
    // before it is copied.
    std::ofstream(*capture) << "picture";
    HostAgent::Save(capture, HostAgentMediaType::Image, false);
    HostAgent::Share(capture, HostAgentMediaType::Image, HostAgentMediaPlatform::More, false);
    Step();
    // Saving and sharing each make a copy, and the second takes the next free number instead of
    // replacing the first.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("Tricklet 1.png"), HasSubstr("Tricklet 2.png")));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "Pictures/Tricklet 2.png"), 7);
    // Sharing takes the focus away for one step. There is a single loss so far, so the failed
    // attempt above caused none.
    EXPECT_THAT(focusChanges, ElementsAre(false));
    Step();
    EXPECT_THAT(focusChanges, ElementsAre(false, true));
}

TEST_F(HostLibrary, NoButtonIsSilentlyDead) {
    const int posts[] = {8, 9, 11, 25, 26, 27, 107};
    for (const int key : posts) HostAgent::SendMessage(key, 0, "x");
    HostAgent::Rate("0");
    HostAgent::Feedback({});
    HostAgent::Share({}, HostAgentMediaType::Image, HostAgentMediaPlatform::None, false);
    Step();
    // Each of the 7 messages and the 3 calls must show its own notice, 10 in all.
    EXPECT_EQ(notices.size(), std::size(posts) + 3);

    for (const auto leave :
         {+[] { HostAgent::CallNative(120); }, +[] { HostAgent::Return(ReturnState::Exit, 0); }}) {
        leave();
        Step();
        EXPECT_TRUE(std::exchange(quit, false));
    }
}

TEST_F(HostLibrary, OnlyWebLinksAreOpened) {
    // Only the last link passes: it has a web scheme, in whatever case, and a host, with no space
    // or line break. It is passed on unchanged, once for each of the two ways to open a link.
    for (const char* link : {"file:///etc/passwd", "--help", "javascript:x", " https://a", "https://a\nb",
                             "http://", "HTTPS://example.org/?a=$(b)"}) {
        HostAgent::OpenURL(link);
        HostAgent::SendMessage(NativeKey::kOpenLink, 0, link);
    }
    Step();
    EXPECT_THAT(phone.opened, ElementsAre("HTTPS://example.org/?a=$(b)", "HTTPS://example.org/?a=$(b)"));
}

TEST_F(HostLibrary, ReadsTheGamesRecordsAndSurvivesDamagedOnes) {
    const struct {
        std::int32_t key;
        Bytes record;
        // The record as the host reads it back, with its fields joined by spaces; the platform
        // appears as its number, 4.
        const char* text;
    } cases[] = {
        {112, ToBytes(DictNativeData{{{{"a", "x"}, {"b", 2}, {"c", 0.5f}}}}), "a=x b=2 c=0.5"},
        {105, ToBytes(DepthDataLevel{"lv", 1, 2, std::vector{StringNativeData{"h"}}, 3}), "lv 1 2 h 3"},
        {111, ToBytes(PXCommonData{"normal", "lv", -1}), "normal lv -1"},
        {102, ToBytes(DepathDataIncentiveAd{"ad_help", true}), "ad_help true"},
        {101, ToBytes(NativeAdData{1, "n", "p", "i"}), "1 n p i"},
        {100, ToBytes(IntNativeData{3}), "3"},
        {0x0F00000A, ToBytes(OnEventPlusNativeData{EventPlatform::UMeng, "e", {{TextPairs{{"k", "v"}}}}}),
         "4 e k=v"},
    };
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const auto& [key, record, text] : cases) {
        HostAgent::PostImpl(key, 0, record, Message::TypeNativeData);
        EXPECT_TRUE(machine->HasReceived(key, text)) << text;
        // The answers to damaged records do not matter; the calls only have to return without an
        // exception or a crash.
        for (int run = 0; run < 500; ++run) HostAgent::CallNativeReturnImpl(key, Damaged(record, random));
    }
}

}  // namespace
}  // namespace tricklet::HostSDK
