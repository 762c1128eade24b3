/*
 * Tests the choice of a language and the lookup of texts in it. The device's locales propose a
 * language, an index table says which ones are on offer, and one table for each language holds its
 * texts. Most tests write small tables into the engine's content and then read them through the
 * shared I18n object; the last one reads the tables the game comes with. Tables are read when a
 * text is wanted, so a bad one shows only then.
 */
#include "engine/Scene.h"
#include "sdk/i18n/I18n.h"
#include "sdk/i18n/Localization.h"
#include "support/HostedEngine.h"

namespace tricklet::HostSDK {
namespace {

using Language = SystemLanguageExtend;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Texts : public HostedEngine {
protected:
    // Builds a table byte by byte: an 8-byte head, then for each entry a zero, the key's length,
    // the value's length plus one in two bytes, the key and the value. "hi" and "Hello" give 0, 2,
    // 6, 0 before the text. Only the low byte of the value's length is filled in, so values must
    // stay below 255 bytes.
    void WriteTable(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
        // The explicit length keeps the zero bytes, at the first of which a plain literal would
        // end.
        std::string table("VLTA\1\0\0\0", 8);
        for (const auto& [key, value] : entries) {
            table += {'\0', static_cast<char>(key.size()), static_cast<char>(value.size() + 1), '\0'};
            table += key + value;
        }
        engine->AddContent("HostI18n/" + name, table);
    }
    void WriteTwoLanguages() {
        WriteTable("i18n", {{"German", "de"}, {"English", "en"}});
        // The repeated key checks that the later entry wins, and "left" is missing from the German
        // table so that a failed lookup can be tested.
        WriteTable("English", {{"hi", "Old"}, {"hi", "Hello"}, {"left", "{1} of {0} {{left}}"}});
        WriteTable("German", {{"hi", "Hallo"}});
    }
};

// The smallest component that Localization can write a text into.
struct Label : Component, ILocalizationTextHolder {
    const std::string& GetText() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }

    std::string text;
};

TEST_F(Texts, TheDevicesFirstKnownLanguageWins) {
    // Unknown locales are passed over until one is known, and case and the kind of separator do
    // not matter. Chinese is simplified only with a region or script that says so; a bare "zh" is
    // traditional. An empty list gives English.
    const std::pair<std::vector<std::string>, Language> cases[] = {
        {{"eu_ES", "fr_FR"}, Language::Basque},
        {{"xx_XX", "C", "PT-br"}, Language::Portuguese},
        {{"zh_CN.UTF-8"}, Language::ChineseSimplified},
        {{"zh-Hans-cn"}, Language::ChineseSimplified},
        {{"zh_TW"}, Language::ChineseTraditional},
        {{"zh"}, Language::ChineseTraditional},
        {{"hi_IN"}, Language::Hindi},
        {{}, Language::English},
    };
    for (const auto& [locales, language] : cases) {
        phone.locales = locales;
        EXPECT_EQ(I18n::RequestSystemLanguage(true).Name(), language.Name());
    }
    EXPECT_EQ(Language::Hindi.ToSystemLanguage(), 42);
    EXPECT_EQ(Language::FromSystemLanguage(40), Language::ChineseSimplified);
    // Names are matched with their case.
    EXPECT_EQ(Language::CreateFrom("english"), Language::Unknown);
}

TEST_F(Texts, AreLookedUpInTheCurrentLanguage) {
    WriteTwoLanguages();
    phone.locales = {"fr_FR"};  // Not on offer.
    EXPECT_THAT(I18n::Instance().CurrentHolder().Languages(),
                ElementsAre(Language::German, Language::English));
    EXPECT_EQ(I18n::GetText("hi"), "Hello");
    // The placeholders are numbered, so 9 fills {0} and "two" fills {1}, while doubled braces
    // become single ones.
    EXPECT_EQ(I18n::GetFormattedText("left", 9, "two"), "two of 9 {left}");
    EXPECT_THROW(I18n::GetFormattedText("left", 9), Error);

    I18n::Init(Language::German);
    EXPECT_EQ(I18n::GetText("hi"), "Hallo");
    // A text missing in German is not taken from English.
    EXPECT_EQ(I18n::GetTextOrNull("left"), std::nullopt);
    EXPECT_THAT([] { I18n::GetText("left"); },
                ThrowsMessage<ResourcesNotFoundException>(StrEq("leftnot found.")));
    EXPECT_THAT([] { I18n::GetText("hi", "x"); },
                ThrowsMessage<ResourcesNotFoundException>(StrEq("not found ext: x")));
}

TEST_F(Texts, AFailedReadIsTriedAgainAndLosesNothing) {
    WriteTable("i18n", {{"Klingon", ""}});
    // The failure must not be remembered: once good tables are in place, the same call succeeds.
    EXPECT_THAT([] { I18n::GetText("hi"); }, ThrowsMessage<Error>(StrEq("Unknown language: Klingon")));
    WriteTwoLanguages();
    EXPECT_EQ(I18n::GetText("hi"), "Hello");

    engine->AddContent("HostI18n/German", "not a table");
    // Choosing the damaged language does not throw; the lookup does, and English can still be read
    // afterwards.
    I18n::Init(Language::German);
    EXPECT_THROW(I18n::GetText("hi"), Error);
    I18n::Init(Language::English);
    EXPECT_EQ(I18n::GetText("hi"), "Hello");
}

TEST_F(Texts, ARealChangeRefreshesHiddenLabelsAndThenTellsListeners) {
    WriteTwoLanguages();
    const Ref<Node> node = Scene::I().Canvas().CreateChild("label");
    const Ref<Label> label = node->Add<Label>();
    const Ref<Localization> localization = node->Add<Localization>();
    localization->SetHolderType(LocalizationType::LocalizationTextHolder);
    localization->SetHolder(node);
    localization->SetKey("hi");
    EXPECT_EQ(label->text, "Hello");
    // From here on the label is hidden, and it must follow the language all the same.
    node->SetActive(false);

    std::vector<std::string> heard;
    I18n::Instance().OnLanguageChanged.Connect(node,
                                               [&](const IConfigures&) { heard.push_back(label->text); });
    // English is already current and Thai is not on offer, so only German is a change. The
    // listener notes the label's text, and "Hallo" shows that the label was refreshed before the
    // listener was called.
    for (const Language language : {Language::English, Language::Thai, Language::German}) {
        I18n::Instance().SetLocaleHolder(language, true);
    }
    EXPECT_THAT(heard, ElementsAre("Hallo"));
}

TEST_F(Texts, EveryGeneratedTableCanBeRead) {
    const ITextHolder& holder = I18n::Instance().CurrentHolder();
    EXPECT_EQ(holder.Languages().size(), 19);
    for (const auto& [language, display] : holder.DisplayLanguages()) {
        EXPECT_EQ(display, language.LocalName());
        I18n::Init(language);
        // The missing id is deliberate: a damaged table would throw, so an empty result shows that
        // the table was read.
        EXPECT_EQ(I18n::GetTextOrNull("no such id"), std::nullopt);
    }
}

}  // namespace
}  // namespace tricklet::HostSDK
