/*
 * Checks how the game picks its language at a first start, how a text table is split into captions
 * and level guides, and how a change of language reaches captions, the SDK and the language panel.
 * The tests drive the shared managers directly over a simulated phone, then read the result from
 * the managers or the store. Restart begins a new run on the same saved values.
 */
#include "app/text/LanguageManager.h"
#include "app/text/Languages.h"
#include "engine/draw/Text.h"
#include "sdk/i18n/I18n.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using Language = TestGame;

TEST_F(Language, TheFirstStartTakesTheDevicesAndKeepsIt) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"pt_BR"}, 10}, {{"nl_NL"}, 0}, {{"ms_MY"}, 18}, {{"zh_TW"}, 2}, {{"zh_CN"}, 1}, {{}, 0}};
    for (const auto& [locales, stored] : cases) {
        // Without this, the language saved by the previous case would decide, and the new locales
        // would go untested.
        Store::I().Delete("CurrentLANKey");
        phone.locales = locales;
        Restart();
        LanguageManager::I();
        phone.locales = {"de_DE"};
        Restart();
        EXPECT_EQ(static_cast<int>(LanguageManager::I().CurrentLan()), stored)
            << testing::PrintToString(locales);
    }
}

TEST_F(Language, ReadsATable) {
    LanguageManager& manager = LanguageManager::I();
    // A blank line and a line without fields still count: with the header as row 0, "b" is row 4.
    // The second "a" does not replace the first. "c" has an empty third field, so it gets no
    // guides.
    manager.ReLoadLanConfig(
        "header^lost\na^one`two^x@y`z^won^extra\n\nlonely\nb^three^ignored\na^again\nc^q^^w");
    EXPECT_EQ(GameText("header"), "");
    const LevelInfo& a = manager.GetLevelGuide("a");
    EXPECT_EQ(a.question, "one\ntwo");
    EXPECT_THAT(a.guides, testing::ElementsAre("x", "y\nz"));
    EXPECT_EQ(a.winGuide, "won");
    EXPECT_EQ(manager.GetLevelGuide("b").level, 4);
    EXPECT_TRUE(manager.GetLevelGuide("b").guides.empty());
    EXPECT_TRUE(manager.GetLevelGuide("c").guides.empty());
}

TEST_F(Language, EveryLanguageLoadsAndCaptionsFollow) {
    Boot();
    const Ref<Text> label = TestEngine::Build(R"({"Text": {}, "Caption": "lan_Title"})")->Get<Text>();
    for (const LanguageInfo& language : AllLanguages()) {
        SCOPED_TRACE(language.name);
        LanguageManager::I().ChangeCurLan(language.lan);
        EXPECT_EQ(HostSDK::I18n::Instance().CurrentLanguageExtend(), language.sdk);
        EXPECT_EQ(label->GetText() == "Language", language.lan == LanEnum::en);
    }
}

TEST_F(Language, ATapInTheListChoosesOneWhichThenStandsFirst) {
    Boot();
    const Ref<Node> options = Panels().ShowPanel("LanPanel")->GetNode().Find("options");
    Wait(0.5f);
    // Copied before the tap, because the chosen entry moves to the front and index 3 then names
    // another.
    const std::string chosen = options->Child(3)->Name();
    engine->Tap(options->Child(3)->Position());
    Wait(0.5f);
    EXPECT_FALSE(Panels().CheckPanelShow("LanPanel"));
    EXPECT_EQ(InfoOf(static_cast<LanEnum>(Store::I().GetInt("CurrentLANKey"))).sdk.Name(), chosen);

    Panels().ShowPanel("LanPanel");
    EXPECT_EQ(options->Child(0)->Name(), chosen);
}

}  // namespace
}  // namespace tricklet
