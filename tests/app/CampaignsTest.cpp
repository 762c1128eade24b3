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
    host->SetRemoteParameter("Questionnaire", R"({"switch_on": true, "normalLvs": [1], "url": {"en": "E"}})");
    EXPECT_FALSE(QuestionnaireManager::I().ShowPanel(1));
}

TEST_F(Campaigns, TheyDifferOnAnAudienceThatIsNotNamed) {
    const struct {
        int showType;
        bool survey, betaTest;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}, {3, true, true}};
    for (const auto& [showType, survey, betaTest] : cases) {
        Restart();
        const std::string on = fmt::format(R"({{"id": "c", "switch_on": true, "showType": {})", showType);
        host->SetRemoteParameter("Questionnaire", on + R"(, "normalLvs": [1], "url": {"en": "E"}})");
        host->SetRemoteParameter("IOSTestflight_OnlinePara", on + "}");
        Boot();
        EXPECT_EQ(QuestionnaireManager::I().ShowPanel(1), survey) << showType;
        EXPECT_EQ(TestFlightManager::I().Enable(), betaTest) << showType;
    }
}

}  // namespace
}  // namespace tricklet
