/*
 * Checks when two remotely configured campaigns, a survey and a beta test, are offered to the
 * player. Each test sets the campaign's JSON on the host before Boot and then asks the managers
 * whether they would show it. Language, watched videos, completed levels and the phone's clock are
 * changed in between to open or close single conditions.
 */
#include <fmt/format.h>

#include "app/progress/ProfitManager.h"
#include "app/prompts/QuestionnaireManager.h"
#include "app/prompts/TestFlightManager.h"
#include "app/text/LanguageManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using Campaigns = TestGame;

TEST_F(Campaigns, ASurveyPicksItsPageByLanguageAndKindOfPlayer) {
    host->SetRemoteParameter("Questionnaire", R"({"id": "s", "switch_on": true,
        "url": {"cn": "C", "zh": "Z", "jp": "J", "de": "D"}, "url_vip": {"jp": "VIP"}})");
    Boot();
    QuestionnaireManager& survey = QuestionnaireManager::I();
    // One watched video moves Japanese from its ordinary page to the VIP one. German has no VIP
    // page, so after a video it still yields link "D", but the survey is not offered. English has
    // no page at all and yields no link.
    const struct {
        LanEnum language;
        int videos;
        bool offered;
        std::optional<std::string> link;
    } cases[] = {{LanEnum::tw, 0, true, "C"},   {LanEnum::hant, 0, true, "Z"}, {LanEnum::ja, 0, true, "J"},
                 {LanEnum::ja, 1, true, "VIP"}, {LanEnum::de, 1, false, "D"},  {LanEnum::en, 0, false, {}}};
    for (const auto& [language, videos, offered, link] : cases) {
        LanguageManager::I().SetCurrentLan(language);
        ProfitManager::I().GetProfitData().SetIncentiveCount(videos);
        EXPECT_EQ(survey.GetUrlByCurLan(), link);
        EXPECT_EQ(survey.Enable(), offered) << link.value_or("none");
    }
}

TEST_F(Campaigns, ASurveyIsLookedForFourTimesAndBadTextDoesNoHarm) {
    host->SetRemoteParameter("Questionnaire", "{broken");
    Boot();
    for (int win = 0; win < 3; ++win) EXPECT_FALSE(QuestionnaireManager::I().ShowPanel(1));
    // This text is valid and names level 1, but it arrives after the looks have been used up, so
    // it is still refused.
    host->SetRemoteParameter("Questionnaire", R"({"switch_on": true, "normalLvs": [1], "url": {"en": "E"}})");
    EXPECT_FALSE(QuestionnaireManager::I().ShowPanel(1));
}

TEST_F(Campaigns, TheyDifferOnAnAudienceThatIsNotNamed) {
    // The two campaigns part only at showType 0, where the survey appears and the beta test does
    // not.
    const struct {
        int showType;
        bool survey, betaTest;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}, {3, true, true}};
    for (const auto& [showType, survey, betaTest] : cases) {
        Restart();
        // The object is left open here, so that each campaign can add its own fields and the
        // closing brace.
        const std::string on = fmt::format(R"({{"id": "c", "switch_on": true, "showType": {})", showType);
        host->SetRemoteParameter("Questionnaire", on + R"(, "normalLvs": [1], "url": {"en": "E"}})");
        host->SetRemoteParameter("IOSTestflight_OnlinePara", on + "}");
        Boot();
        EXPECT_EQ(QuestionnaireManager::I().ShowPanel(1), survey) << showType;
        EXPECT_EQ(TestFlightManager::I().Enable(), betaTest) << showType;
    }
}

TEST_F(Campaigns, ABetaTestWaitsForItsLevelAndItsHourAndEndsOnceTaken) {
    const auto bootWith = [&](const std::string& id) {
        Restart();
        host->SetRemoteParameter("IOSTestflight_OnlinePara", R"({"id": ")" + id + R"(", "switch_on": true,
            "showType": 3, "offset": 2, "hour": 5, "url": "https://example.org/beta"})");
        Boot();
    };
    bootWith("first");
    phone.skipped = std::chrono::hours(5);
    // The hour has come but the level has not been completed. Below, the level is done and the
    // clock is set back to four, which closes the offer again, so both conditions are needed.
    EXPECT_FALSE(TestFlightManager::I().Enable());
    UserDataManager::I().GetUserData().RaiseTallestCompletedLvNormal(2);
    EXPECT_TRUE(TestFlightManager::I().Enable());
    phone.skipped = std::chrono::hours(4);
    EXPECT_FALSE(TestFlightManager::I().Enable());

    phone.skipped = std::chrono::hours(5);
    const Ref<Node> ok = Panels().ShowPanel("TestFlightPanel")->GetNode().Find("ok");
    // The panel gets half a second to settle before the tap goes to the button's position.
    Wait(0.5f);
    engine->Tap(ok->Position());
    EXPECT_FALSE(Panels().CheckPanelShow("TestFlightPanel"));
    // The same id stays closed after a restart, so having taken it is saved. A new id opens the
    // offer again, with level and hour still met.
    bootWith("first");
    EXPECT_FALSE(TestFlightManager::I().Enable());
    bootWith("second");
    EXPECT_TRUE(TestFlightManager::I().Enable());
}

}  // namespace
}  // namespace tricklet
