#include <map>
#include <set>

#include <gmock/gmock.h>

#include "framework/Utils.h"
#include "framework/storage/FileUtils.h"
#include "support/TestEngine.h"

namespace tricklet::Kestrel {
namespace {

using namespace std::chrono;
using testing::UnorderedElementsAre;

struct Offer {
    enum class Kind { Gift = 2 };

    int reward = 5;
    float rate = 0.1f;
    Kind kind = Kind::Gift;

    void Bind(JsonFields& f) { f("reward", reward)("rate", rate)("kind", kind); }
    bool operator==(const Offer&) const = default;
};

struct Campaign {
    bool isOpen = false;
    std::string id = "none";
    std::vector<Offer> offers;
    std::map<int, std::set<int>> seen;
    std::optional<int> limit;

    void Bind(JsonFields& f) {
        f("isOpen", isOpen)("id", id)("offers", offers)("seen", seen)("limit", limit);
    }
    bool operator==(const Campaign&) const = default;
};

TEST(Records, AreStoredAsCompactJson) {
    const TestEngine engine;
    const Campaign campaign{true, "é\"", {Offer()}, {{7, {1, 2}}}};
    EXPECT_EQ(FileUtils::ReadData<Campaign>("key"), std::nullopt);
    FileUtils::SaveData("key", campaign);
    EXPECT_EQ(FileUtils::ReadData("key"),
              R"({"isOpen":true,"id":"é\"","offers":[{"reward":5,"rate":0.1,"kind":2}],)"
              R"("seen":{"7":[1,2]},"limit":null})");
    EXPECT_EQ(FileUtils::ReadData<Campaign>("key"), campaign);
}

TEST(Records, KeepWhatParses) {
    const TestEngine engine;
    const std::pair<std::string, std::optional<Campaign>> cases[] = {
        {"", std::nullopt},
        {"null", std::nullopt},
        {R"({"isOpen": tr)", std::nullopt},
        {"[1]", std::nullopt},
        {std::string(100000, '[') + std::string(100000, ']'), std::nullopt},
        {R"({"ISOPEN": 1, "id": 12, "limit": "3", "extra": []})",
         Campaign{.isOpen = true, .id = "12", .limit = 3}},
        {R"({"id": {}, "offers": 4, "limit": 9999999999, "isOpen": true})", Campaign{.isOpen = true}},
        {R"({"offers": [null, "x", {"reward": 1.5, "rate": 1}]})", Campaign{.offers = {{.rate = 1}}}},
        {R"({"seen": {"x": [1], "2": [3, {}]}})", Campaign{.seen = {{2, {3}}}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JsonUtils::ToObject<Campaign>(text), expected) << text.substr(0, 80);
    }
}

TEST(Hashes, MatchTheirStandards) {
    const TempFolder folder;
    Utils::WriteFile(folder.Path() / "file", "abc");
    EXPECT_EQ(FileUtils::GetMD5HashFromFile(folder.Path() / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileUtils::GetMD5HashFromFile(folder.Path()), std::nullopt);
    EXPECT_THAT(FileUtils::GetHashFromData_SHA256("abc"), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_EQ(FileUtils::GetHashFromData_SHA256("aéc"), FileUtils::GetHashFromData_SHA256("a?c"));
}

TEST(TimeText, DatesComeBackAndRubbishIsAbsent) {
    const TestEngine engine;
    const LocalTime moment = local_days(2024y / January / 5) + 8h + 3min + 9s;
    EXPECT_EQ(Utils::GetDateTimeStr(moment), "01/05/2024 08:03:09");
    EXPECT_EQ(Utils::StringToDateTime("01/05/2024 08:03:09"), moment);
    EXPECT_EQ(Utils::StringToDateTime("2024-01-05 08:03:09"), moment);
    EXPECT_EQ(Utils::ToStringFormat(moment + 12h, R"(d.M.yy h\h)"), "5.1.24 8h");
    for (const char* text : {"", "soon", "02/30/2024 08:03:09", "01/05/2024 24:00:00"}) {
        EXPECT_EQ(Utils::StringToDateTime(text), std::nullopt) << text;
    }
}

TEST(TimeText, DurationsComeBackAndRubbishIsZero) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {26h + 3min + 4s, "1.02:03:04"}, {59s, "00:00:59"}, {-1500ms, "-00:00:01.5000000"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(Utils::GetTimeSpanStr(span), text);
        EXPECT_EQ(Utils::ToTimeSpan(text), span);
    }
    for (const char* text : {"", "a while", "00:61:00"}) EXPECT_EQ(Utils::ToTimeSpan(text), 0s) << text;
}

TEST(Versions, CompareByNumber) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2.1.9", "2.1.10", -1}, {"2.1.0", "2.1", 0}, {"2.1.1", "2.1", 1}, {"", "3", 0}, {"2.x", "2.1", -1}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(Utils::CompareVersion(first, second), order) << first;
}

TEST(RandomDraws, DistinctDrawsEndWhenTheRangeRunsOut) {
    const TestEngine engine;
    EXPECT_EQ(Utils::RandomNum(4, 6, 4), 5);
    EXPECT_EQ(Utils::RandomNum(4, 5, 4), 4);

    std::vector<int> used;
    for (int i = 0; i < 5; ++i) Utils::RandomNum(used, 5, 2);
    EXPECT_THAT(used, UnorderedElementsAre(2, 3, 4));

    std::set<int> taken{1};
    EXPECT_THAT(Utils::RandomNum(taken, 9, 4, false), UnorderedElementsAre(0, 2, 3));
}

TEST(RandomDraws, WeightsSetTheOdds) {
    const TestEngine engine;
    const std::vector<int> ids{7, 8, 9};
    const std::vector<std::string> names{"plain", "liked"}, liked{"liked"};
    std::map<int, int> drawn;
    int likedDrawn = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> weights{1, 0, 3};
        ++drawn[Utils::GetRandomByWeightAbsolutely(ids, weights)];
        likedDrawn += Utils::GetRandomByWeight(names, {}, liked) == "liked";
    }
    EXPECT_EQ(drawn[8], 0);
    EXPECT_NEAR(drawn[9], 750, 50);
    EXPECT_NEAR(likedDrawn, 740, 60);
    EXPECT_THROW(Utils::GetRandomByWeightAbsolutely(ids, {}), Error);
}

}  // namespace
}  // namespace tricklet::Kestrel
