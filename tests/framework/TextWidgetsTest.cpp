/*
 * Checks how text widgets answer to language, width, typing and tags, by measuring character
 * positions and reading state instead of looking at pixels. The tests build widgets from small
 * JSON nodes, mostly through Label and Field, on a host whose language field stands for the user's
 * setting. A widget takes its side from that language when it is built, given text or initialised,
 * so the tests set the language before that step. The parser test works on plain strings and needs
 * the host just for the errors that are raised.
 */
#include "framework/TestHost.h"
#include "framework/widgets/EmojiText.h"
#include "framework/widgets/InputFieldBlend.h"
#include "framework/widgets/TextBlend.h"
#include "platform/draw/Graphics.h"

namespace tricklet::Kestrel {
namespace {

using Language = HostSDK::SystemLanguageExtend;

class TextWidgetsTest : public testing::Test {
protected:
    // The fields are JSON members without the braces around them. They are pasted into the
    // TextBlend object as they stand.
    Ref<TextBlend> Label(const std::string& fields) const {
        return host.Build(R"({"size": [800, 200], "TextBlend": {)" + fields + "}}")->Get<TextBlend>();
    }
    // The child has to be called "label", because the field finds its text by that name. The
    // validation is pasted between quotes, so it must be a plain word.
    Ref<InputFieldBlend> Field(const std::string& validation = "none") const {
        return host
            .Build(R"({"size": [800, 100], "InputFieldBlend": {"label": "label", "validation": ")" +
                   validation +
                   R"("}, "children": [{"name": "label", "stretch": true, "TextBlend": {"align": "left"}}]})")
            ->Get<InputFieldBlend>();
    }
    // The value is in the label's own space, where zero is the middle of the box: a positive
    // result means the right half, a negative one the left half.
    static float MiddleOf(Ref<Text> label, int character) {
        return label->CharacterBounds(character).Centre().x;
    }

    // Must stay above the host, since members are built in order of declaration and the host's
    // setup comes from Equip.
    Graphics graphics;
    TestHost host{graphics.Equip()};
};

TEST_F(TextWidgetsTest, ALabelChangesSidesWithTheLanguageUnlessToldNotTo) {
    // The labels ask for the left. Arabic alone moves them to the right, and either
    // ForceTextAnchor or RTL_Ignore holds them in place. RTL_Force beats RTL_Ignore and works even
    // in English.
    const struct {
        Language language;
        const char* flags;
        bool onTheRight;
    } cases[] = {
        {Language::English, "", false},
        {Language::Arabic, "", true},
        {Language::Arabic, R"("ForceTextAnchor": true)", false},
        {Language::Arabic, R"("RTL_Ignore": true)", false},
        {Language::English, R"("RTL_Ignore": true, "RTL_Force": true)", true},
    };
    for (const auto& [language, flags, onTheRight] : cases) {
        host.language = language;
        // With empty flags the object ends in a comma, which the reader of these nodes has to
        // accept.
        EXPECT_EQ(MiddleOf(Label(std::string(R"("text": "12", "align": "top-left",)") + flags), 0) > 0,
                  onTheRight)
            << flags;
    }

    host.language = Language::Arabic;
    const auto label = Label(R"("text": "12", "align": "left")");
    ASSERT_GT(MiddleOf(label, 0), 0);
    host.language = Language::English;
    // The text is the same as before, so SetText must work out the side again even when no
    // character changes.
    label->SetText("12");
    EXPECT_LT(MiddleOf(label, 0), 0);
}

TEST_F(TextWidgetsTest, ArabicRunsFromTheRightEvenAfterALatinWordButEnglishDoesNot) {
    host.language = Language::Arabic;
    const auto mixed = Label(R"("text": "OK مرحبا")"), english = Label(R"("text": "Hi!")");
    // Character 0 is the O and character 3 the first Arabic letter, after "OK" and the blank. In a
    // line that runs from the right, the Latin word that comes first stands furthest right.
    EXPECT_GT(MiddleOf(mixed, 0), MiddleOf(mixed, 3));
    // The exclamation mark has no direction of its own, so it would jump to the left of "Hi" if
    // the line ran from the right just because the language is Arabic.
    EXPECT_LT(MiddleOf(english, 0), MiddleOf(english, 2));
}

TEST_F(TextWidgetsTest, ALabelWithALimitedWidthGrowsDownwards) {
    const auto label = Label(R"("text": "Some words to wrap around")");
    label->SetAllLayout();
    const Vec2 oneLine = label->Size();
    label->SetLayoutWithFixed(Axis::Horizontal, 300);
    EXPECT_GT(oneLine.x, 300);
    EXPECT_EQ(label->Size().x, 300);
    EXPECT_GE(label->Size().y, 1.9f * oneLine.y);
}

TEST_F(TextWidgetsTest, TheTypewriterShowsACharacterAtATimeAndCallsBackOnce) {
    for (const bool arabic : {false, true}) {
        host.language = arabic ? Language::Arabic : Language::English;
        const auto label = Label(R"("text": "<i>abc</i>")");
        int calls = 0;
        label->PlayEffect({&host, [&] { ++calls; }});
        // The tags do not count, so there are three characters to show. English starts with one
        // already visible and takes three intervals, Arabic starts with none and takes four. The
        // callback comes one interval after the last character appears, which is why the count is
        // still zero at three.
        for (int shown = arabic ? 0 : 1; shown <= 3; ++shown) {
            EXPECT_EQ(label->VisibleCharacters(), shown);
            EXPECT_EQ(calls, 0);
            host.Wait(TextBlend::INTERVAL);
        }
        EXPECT_EQ(calls, 1);

        label->PlayEffect({&host, [&] { ++calls; }});
        // Ending the effect early lifts the limit on visible characters at once. In Arabic the
        // callback has run by then, in English it has not. After a second's wait and another
        // EffectEnd both counts are two, so the Arabic callback is not repeated.
        label->EffectEnd();
        EXPECT_EQ(label->VisibleCharacters(), std::nullopt);
        EXPECT_EQ(calls, arabic ? 2 : 1);
        host.Wait(1);
        label->EffectEnd();
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(TextWidgetsTest, AnInputFieldKeepsItsListenersAcrossLanguages) {
    const auto field = Field();
    field->AddSubmitListener({&host, [&](const std::string& text) { host.Note(text); }});
    for (const auto& [language, text] :
         {std::pair(Language::English, "hello"), {Language::Arabic, "مرحبا"}}) {
        host.language = language;
        // Init runs again for each language while the listener was added once, before the loop. If
        // Init dropped listeners, nothing would be heard after it.
        field->Init();
        host.Tap(field->Position());
        Input::I().Type(text);
        Input::I().Press(Key::Enter);
        host.Step();
        // The second round must hear its own text alone, so the "hello" of the first round may not
        // linger in the field.
        EXPECT_EQ(host.Heard(), Lines{text});
        EXPECT_EQ(MiddleOf(field->Label(), 0) > 0, language == Language::Arabic);
    }
}

TEST_F(TextWidgetsTest, AnInputFieldTakesOnlyWhatItsValidationAllows) {
    // Each result is what remains of the same input, "-1a@ é.2@.-3", taken character by character.
    // Numbers keep a minus at the front but lose the later one, and a decimal keeps the first
    // point: "-1.23". A name keeps letters, accented ones too, blanks and hyphens. An e-mail
    // address keeps the first @ and drops the second, along with the blank and the é.
    const std::pair<const char*, const char*> cases[] = {{"integer", "-123"},
                                                         {"decimal", "-1.23"},
                                                         {"alphanumeric", "1a23"},
                                                         {"name", "-a é-"},
                                                         {"email", "-1a@.2.-3"}};
    for (const auto& [validation, taken] : cases) {
        const auto field = Field(validation);
        field->SetText("-1a@ é.2@.-3");
        EXPECT_EQ(field->GetText(), taken) << validation;
    }
}

TEST_F(TextWidgetsTest, TagsAreRecordedWhereTheyStandInTheVisibleText) {
    NewVersionTagParser parser;
    // Positions count visible characters, not bytes: é is one, the colour tags are none, and a
    // picture is one. So é is 0, "link" 1 to 4, b 5, the star 6, the line break 7, x 8 and the
    // heart 9.
    parser.SetInputText("é<#H link 7><color=#FF0000>b</color><#E 40 star>\n<#H x><#E 20 heart>");
    EXPECT_EQ(parser.ActuallyText(), "élink<color=#FF0000>b</color><quad size=40 />\nx<quad size=20 />");
    using testing::_, testing::ElementsAre, testing::FieldsAre;
    // The fields checked are the start, the number and the length. A link that gives no number
    // gets 999.
    EXPECT_THAT(parser.HrefInfos(), ElementsAre(FieldsAre(1, 7, 4, _), FieldsAre(8, 999, 1, _)));
    EXPECT_THAT(parser.EmojiInfos(),
                ElementsAre(FieldsAre(6, "star", Vec2{40, 40}), FieldsAre(9, "heart", Vec2{20, 20})));

    // A tag of an unknown kind stays in the text as typed. The size "big" is not a number, and
    // from there on the rest is left alone, including the well-formed link to b. No link is
    // recorded then, not even the one whose words were already put in.
    parser.SetInputText("<#X y><#H a><#E big star><#H b>");
    EXPECT_EQ(parser.ActuallyText(), "<#X y>a<#E big star><#H b>");
    EXPECT_TRUE(parser.HrefInfos().empty());
    EXPECT_EQ(host.TakeErrors().size(), 2);
}

TEST_F(TextWidgetsTest, EmojiFillTheGapsBetweenTheLetters) {
    const auto root = host.Build(R"({"size": [800, 200], "EmojiText": "a<#E 40 star>b",
        "children": [{"stretch": true, "EmojiTextSprite": "UI/icons"}]})");
    const auto label = root->Get<EmojiText>();
    const auto pictures = root->Child(0)->Get<EmojiTextSprite>();
    label->DrawSprite();
    ASSERT_EQ(pictures->Quads().size(), 1);
    // The picture counts as character 1, so it has to reach from the right edge of a, character 0,
    // to the left edge of b, character 2.
    EXPECT_NEAR(pictures->Quads()[0].rect.min.x, label->CharacterBounds(0).max.x, 1);
    EXPECT_NEAR(pictures->Quads()[0].rect.max.x, label->CharacterBounds(2).min.x, 1);

    // New text clears the old quads straight away, but a name that the sheet lacks raises its
    // error no sooner than DrawSprite.
    label->SetText("<#E 40 nothing>");
    EXPECT_TRUE(pictures->Quads().empty());
    EXPECT_THROW(label->DrawSprite(), Error);
}

}  // namespace
}  // namespace tricklet::Kestrel
