/*
 * Tests a text component both by what it reports and by what reaches the screen. The fixture's
 * tests change one 1000 by 200 label, then compare its lines, character boxes and overflow flag
 * with expected numbers, or with a box measured around the drawn pixels. The last two tests do
 * without that label: one checks the estimated layout of a bare engine, the other drives the Pango
 * layout directly to show that fonts opened ahead and fonts opened on demand give equal sizes.
 */
#include "engine/draw/Text.h"
#include "platform/DrawingFixture.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/PangoTextLayout.h"

namespace tricklet {
namespace {

class Label : public DrawingFixture {
protected:
    /// The box around everything that is not white, from the middle of the screen.
    static Rect InkOnScreen() {
        const Bitmap shot = Capture::Screen();
        // The box starts inside out, so the first inked pixel sets all four sides. A blank screen
        // leaves it that way, with a negative size that fails the comparisons.
        Rect box{{1e4f, 1e4f}, {-1e4f, -1e4f}};
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) == 0xFFFFFFFF) continue;
                // Pixel rows count downwards while the label's y grows upwards, and a pixel covers
                // a whole unit. Pixel (540, 959) therefore covers the box from (0, 0) to (1, 1),
                // just right of and above the middle.
                box.min = {std::min(box.min.x, x - 540.f), std::min(box.min.y, 959.f - y)};
                box.max = {std::max(box.max.x, x - 539.f), std::max(box.max.y, 960.f - y)};
            }
        }
        return box;
    }

    const Ref<Text> text = game.Build(R"({"size": [1000, 200], "Text": {}})")->Get<Text>();
};

TEST_F(Label, EveryScriptHasGlyphsAndWrapsWithinItsBox) {
    // Narrow enough that each sample must wrap, and high enough that the wrapped lines still fit.
    text->SetSize({280, 900});
    for (const char* sample : {"Which one is the biggest?", "Какой из них больше?", "Cái nào lớn nhất ở đây?",
                               "أي واحد هو الأكبر هنا؟", "ลากถนนให้ผ่านเครื่องหมาย", "इनमें से कौन सा बड़ा है?",
                               "哪一个是最大的呢？", "どれが一番大きい？", "가장 큰 것은 무엇일까요?"}) {
        text->SetText(sample);
        EXPECT_FALSE(text->HasMissingGlyphs()) << sample;
        EXPECT_GT(text->Lines().size(), 1u) << sample;
        EXPECT_FALSE(text->Overflows()) << sample;
    }
    // The counter-case: a hieroglyph the fonts do not cover shows that the check above can fail.
    text->SetText("\U00013000");
    EXPECT_TRUE(text->HasMissingGlyphs());
}

TEST_F(Label, ArabicRunsFromTheRightWithItsNumbersFromTheLeft) {
    text->SetText("باب 12");
    // Indices follow reading order, not screen order: 0 to 2 are the letters, 3 is the space, 4
    // and 5 are the digits 1 and 2.
    const auto x = [&](int index) { return text->CharacterBounds(index).Centre().x; };
    EXPECT_GT(x(0), x(2));
    EXPECT_GT(x(2), x(5));
    EXPECT_GT(x(5), x(4));

    text->SetText("Hi!");
    // With the base direction reversed, the closing mark moves to the left of the word, although
    // the Latin letters keep their own order.
    text->SetRightToLeft(true);
    EXPECT_LT(x(2), x(0));
}

TEST_F(Label, IndicesCountCharactersWithoutTags) {
    // The characters are é, 1, <, 2, the line break, the quad, x and the replacement for the
    // invalid byte, which makes 8. The lone < is text because it opens no known tag, and the quad
    // counts as one character, U+FFFC, at index 5.
    text->SetText("<b>é</b><color=#FF0000>1<2</color>\n<quad size=90 />x\xFF");
    EXPECT_EQ(text->PlainText(), "é1<2\n\uFFFCx\uFFFD");
    EXPECT_EQ(text->CharacterCount(), 8);
    ASSERT_EQ(text->Lines().size(), 2u);
    EXPECT_EQ(text->Lines()[1].start, 5);
    EXPECT_NEAR(text->CharacterBounds(5).Size().x, 90, 0.1);
    EXPECT_GE(text->Lines()[1].height, 90);

    text->SetText("");
    EXPECT_EQ(text->PreferredSize().x, 0);
    // An index past the end gives a box without width instead of an error.
    EXPECT_EQ(text->CharacterBounds(3).Size().x, 0);
}

TEST_F(Label, FitsItsPreferredSizeAndShrinksNoFurtherThanAllowed) {
    text->SetText("Drag the road past the mark");
    text->SetSize(text->PreferredSize());
    EXPECT_EQ(text->Lines().size(), 1u);
    EXPECT_FALSE(text->Overflows());

    // At this width the text no longer fits at its full size, nor at 40, but it does at some size
    // from 10 up.
    text->SetSize({text->Size().x * 0.7f, 50});
    EXPECT_TRUE(text->Overflows());
    text->SetMinFontSize(40);
    EXPECT_TRUE(text->Overflows());
    text->SetMinFontSize(10);
    EXPECT_FALSE(text->Overflows());
    // Shrinking must stop near the largest size that fits, so the text still fills over 95% of the
    // width. The range may run past the 27 characters.
    EXPECT_GT(text->CharacterBounds(0, 99).Size().x, text->Size().x * 0.95f);
}

TEST_F(Label, IsDrawnWhereItIsMeasured) {
    text->SetText("HELLO HELLO HELLO HELLO HELLO");
    Rect ink = InkOnScreen();
    EXPECT_NEAR(ink.Centre().x, 0, 3);
    EXPECT_NEAR(ink.Centre().y, 0, 2);
    EXPECT_NEAR(ink.Size().x, text->PreferredSize().x, 8);

    text->SetAlignment(Align::TopRight);
    // Hidden characters keep their place in the layout, so the first word stays at the left end of
    // the full line instead of moving to the right edge.
    text->SetVisibleCharacters(5);
    ink = InkOnScreen();
    EXPECT_NEAR(ink.min.x, 500 - text->PreferredSize().x, 6);
    EXPECT_NEAR(ink.max.x, text->CharacterBounds(4).max.x, 6);
    EXPECT_NEAR(ink.max.y, 88, 3);
}

TEST_F(Label, EachAlignmentPutsTheTextAgainstItsSides) {
    text->SetText("Tap the egg");
    for (int i = 0; i < 9; ++i) {
        text->SetAlignment(static_cast<Align>(i));
        const Rect line = text->CharacterBounds(0, 11);
        // The value's remainder by 3 picks the column and its quotient the row. For 5 these are 2
        // and 1: the right edge must lie at 500 and the vertical centre at 0.
        const float xs[] = {line.min.x + 500, line.Centre().x, line.max.x - 500};
        const float ys[] = {line.max.y - 100, line.Centre().y, line.min.y + 100};
        EXPECT_NEAR(xs[i % 3], 0, 3) << "alignment " << i;
        EXPECT_NEAR(ys[i / 3], 0, 3) << "alignment " << i;
    }
}

TEST_F(Label, TheLanguagePicksTheFormsOfChineseCharacters) {
    text->SetText("直骨");
    Text::SetLanguage("zh-CN");
    const Bitmap chinese = Shoot();
    // The text is not set again, so the new language has to reach a label that already has its
    // text.
    Text::SetLanguage("ja");
    EXPECT_TRUE(Shoot().pixels != chinese.pixels);
}

TEST(LabelWithoutFonts, IsEstimated) {
    TestEngine game;
    const auto text =
        game.Build(R"({"size": [100, 50], "Text": {"text": "<i>éé</i>éééé\nx", "size": 50}})")->Get<Text>();
    // Each character is taken as half the font size wide, here 25, so 4 fit into 100. The six é,
    // counted as characters and not as bytes, take two lines and x takes the third.
    EXPECT_EQ(text->Lines().size(), 3u);
    EXPECT_EQ(text->CharacterBounds(0, 2).Size().x, 50);
    EXPECT_TRUE(text->Overflows());
    EXPECT_FALSE(Capture::IsAvailable());
}

TEST(Fonts, OpenedAheadOrForTheFirstTextTheySetTextAlike) {
    const TestEngine game;  // whose content the fonts opened for the first text come from
    const TextRequest request{.text = "Tap the biggest number 直骨", .fontSize = 48, .wrapWidth = 300};
    const RichText content = RichText::Parse(request.text);
    const auto size = [&](PangoTextLayout& layout) { return layout.LayOut(content, request)->size; };
    PangoTextLayout ahead, forTheFirstText, typefaceElsewhere, brokenAhead;
    ahead.Prepare(Engine::I().Setup().contentRoots);
    // A folder without the typeface is no error here; the fonts are then found when the first text
    // is laid out.
    typefaceElsewhere.Prepare({"/nowhere"});
    const Vec2 expected = size(forTheFirstText);
    EXPECT_GT(expected.y, 48) << "wrapped";
    EXPECT_EQ(size(ahead), expected);
    EXPECT_EQ(size(typefaceElsewhere), expected);

    // The fonts opened ahead are the ones the text gets, not a second set opened for it.
    const TempFolder broken;
    broken.Write(std::string(Fonts::kTypeface), "not a font");
    // This stands outside the try block because a broken file must not throw yet. The error comes
    // with the first layout, and the path in it shows which folder the font was taken from.
    brokenAhead.Prepare({broken.Path()});
    try {
        size(brokenAhead);
        ADD_FAILURE() << "the broken typeface was not opened ahead";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), fmt::format("the font \"{}\" is missing or broken",
                                                         (broken.Path() / Fonts::kTypeface).string()));
    }
}

}  // namespace
}  // namespace tricklet
