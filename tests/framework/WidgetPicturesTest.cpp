/*
 * Draws widgets into bitmaps and checks the pixels, for what positions alone cannot show: shaped
 * Arabic, the side the ink is on, emoji pictures and masks. The fixture supplies a two-coloured
 * flag and sets the language to Arabic, and the tests build a node, let the engine step and take a
 * Shot of it. Shot then answers questions about single colours, the reach of the ink or the amount
 * of colour. Most results are shares of the size, so that the checks do not hang on exact glyph
 * shapes.
 */
#include <cstdlib>

#include "engine/draw/Capture.h"
#include "framework/TestHost.h"
#include "framework/widgets/EmojiText.h"
#include "framework/widgets/HollowOutImage.h"
#include "framework/widgets/InputFieldBlend.h"
#include "framework/widgets/TextBlend.h"
#include "platform/draw/Graphics.h"

namespace tricklet::Kestrel {
namespace {

using Language = HostSDK::SystemLanguageExtend;

constexpr unsigned kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

/// A widget as drawn on white. Set TRICKLET_SHOTS to a folder to keep the pictures and look at them.
struct Shot {
    // The picture is taken here once, so a later change to the node needs a new Shot. Without the
    // environment variable no file is written.
    Shot(const Node& node, const std::string& name)
        : bitmap(Capture::Tree(node, node.WorldBounds(), 1, Color::Hex(kWhite))) {
        if (const char* folder = std::getenv("TRICKLET_SHOTS")) {
            Capture::SavePng(bitmap, std::filesystem::path(folder) / (name + ".png"));
        }
    }

    /// The colour at a share of the width and height, from the top left.
    unsigned At(float x, float y) const {
        // Shares run from 0 to 1: scaling by the size less one makes 1 the last pixel, where
        // scaling by the full size would land one beyond it. The mask removes the top byte, so
        // that the result compares with the colour constants.
        return bitmap.At(static_cast<int>(x * static_cast<float>(bitmap.width - 1)),
                         static_cast<int>(y * static_cast<float>(bitmap.height - 1))) &
               0xFFFFFF;
    }
    /// The share of the width from the left edge to the first dark pixel and to the last one.
    std::pair<float, float> Ink() const {
        // The start values are out of range on purpose: a picture without ink gives 1 for the left
        // and 0 for the right.
        int first = bitmap.width, last = -1;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Color c = bitmap.ColorAt(x, y);
                // White adds up to 3. The sand colour of the field below, F5E6CC, comes to about
                // 2.66 and counts as paper, while the hint's 9A8FA8 comes to about 1.82 and counts
                // as ink.
                if (c.r + c.g + c.b < 2.3f) first = std::min(first, x), last = std::max(last, x);
            }
        }
        const auto share = [&](int x) { return static_cast<float>(x) / static_cast<float>(bitmap.width); };
        // One is added so that the right side is the far edge of the last dark pixel: pixel 799 of
        // 800 gives exactly 1.
        return {share(first), share(last + 1)};
    }
    /// The share of the pixels in a rectangle of the widget's own space that are brightly coloured, as
    /// neither the ink nor the paper is.
    float Colourful(Rect area, Rect widget) const {
        int bright = 0, all = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x, ++all) {
                // The widget's y runs upwards and the bitmap's rows run downwards. For a widget
                // from -100 to 100, y = 99 is row 0 and y = -100 is row 199. This relies on one
                // pixel for each unit.
                const Color c = bitmap.ColorAt(static_cast<int>(x - widget.min.x),
                                               static_cast<int>(widget.max.y - y - 1));
                // The spread between the strongest and the weakest channel is 0 for black, white
                // and grey, and 1 for pure red.
                bright += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f;
            }
        }
        // An area without pixels gives 0 instead of a division by zero.
        return static_cast<float>(bright) / static_cast<float>(std::max(all, 1));
    }

    Bitmap bitmap;
};

class WidgetPictures : public testing::Test {
protected:
    WidgetPictures() {
        // The first path paints the whole flag red and the second covers its right half with blue,
        // so the colour at a point tells which half of the picture landed there.
        host.AddContent("flag.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 2 1">
            <path d="M0 0h2v1H0z" fill="#F00"/><path d="M1 0h1v1H1z" fill="#00F"/></svg>)");
        host.language = Language::Arabic;
    }

    Graphics graphics;
    TestHost host{graphics.Equip()};
};

TEST_F(WidgetPictures, AnArabicLabelIsShapedAndStandsOnTheRight) {
    const auto label = host.Build(R"({"size": [800, 160], "TextBlend": {"text": "مرحبا بالعالم",
        "align": "left", "size": 56}})");
    host.Step();
    const auto [left, right] = Shot(*label, "arabic-label").Ink();
    EXPECT_GT(left, 0.5f);
    EXPECT_GT(right, 0.97f);

    // Joined letters take less room than the same letters kept apart by non-joiners.
    const auto width = [&](const std::string& text) {
        const auto word = host.Build(R"({"size": [800, 160], "TextBlend": {"size": 56}})")->Get<TextBlend>();
        word->SetText(text);
        return word->PreferredWidth();
    };
    // A non-joiner has no width of its own, so the difference comes from the letter shapes.
    // Without shaping, the two words would be about equally wide.
    EXPECT_LT(width("مرحبا"), 0.9f * width("م\u200Cر\u200Cح\u200Cب\u200Cا"));
}

TEST_F(WidgetPictures, AnArabicFieldFillsFromTheRightWithTheCaretAtTheLeftOfItsText) {
    const auto field = host.Build(R"({"size": [800, 120], "Image": {"color": "#F5E6CC", "radius": 40},
        "InputFieldBlend": {"label": "typed", "placeholder": "hint"},
        "children": [
          {"name": "hint", "stretch": [40, 8, 40, 8], "TextBlend": {"text": "اكتب هنا", "align": "left",
           "color": "#9A8FA8"}},
          {"name": "typed", "stretch": [40, 8, 40, 8], "TextBlend": {"align": "left", "wrap": false}}]})")
                           ->Get<InputFieldBlend>();
    field->Init();
    host.Step();
    // Nothing has been typed yet, so the ink is that of the placeholder. It asks for the left and
    // must still start in the right half.
    EXPECT_GT(Shot(field->GetNode(), "arabic-field-empty").Ink().first, 0.5f);

    host.Tap(field->Position());
    const Ref<Text> typed = field->Label();
    // The caret is looked up on each call, as a node below the label, and its place is compared
    // with character bounds in that same label's space.
    const auto caretX = [&] { return typed->GetNode().Find("caret")->LocalPosition().x; };
    // The second piece is added to the first, giving "سلام 42". Character 0 therefore stays the
    // first letter typed, at the right end, and the caret has to be to its left both times, even
    // after digits.
    for (const char* text : {"س", "لام 42"}) {
        Input::I().Type(text);
        host.Step();
        EXPECT_LT(caretX(), typed->CharacterBounds(0).Centre().x) << text;
    }
    host.Wait(0.1f);
    const auto [left, right] = Shot(field->GetNode(), "arabic-field-typed").Ink();
    EXPECT_GT(left, 0.5f);
    EXPECT_GT(right, 0.9f);
    EXPECT_EQ(field->GetText(), "سلام 42");
}

TEST_F(WidgetPictures, EmojiPicturesFillTheGapsInTheirLine) {
    host.language = Language::English;
    const auto root = host.Build(R"({"size": [800, 200],
        "EmojiText": {"text": "I <#E 64 cat-face> tea <#E 64 birthday-cake>!", "size": 64},
        "children": [{"stretch": true, "EmojiTextSprite": "props"}]})");
    const auto label = root->Get<EmojiText>();
    label->DrawSprite();
    host.Step();
    const Shot shot(*root, "emoji");
    for (const EmojiInfo& emoji : label->Tags().EmojiInfos()) {
        const Rect gap = label->CharacterBounds(emoji.Index);
        // The patch of 40 by 40 sits in the middle of a gap made for a picture of size 64, which
        // keeps the neighbouring letters out of the count.
        EXPECT_GT(shot.Colourful(Rect::Around(gap.Centre(), {40, 40}), root->LocalRect()), 0.5f)
            << emoji.EmojiName;
    }
    // Character 0 is the letter I, which has ink but no colour. It shows that Colourful does not
    // take plain text for a picture.
    EXPECT_LT(shot.Colourful(label->CharacterBounds(0), root->LocalRect()), 0.05f);
}

TEST_F(WidgetPictures, AHollowOutMaskShowsThePictureOnlyThroughItsHole) {
    const auto stage = host.Build(R"({"size": [800, 600], "Image": "flag.svg", "children": [
        {"stretch": true, "HollowOutImage": {"color": "#000000B0", "radius": 150}}]})");
    host.Step();
    const Shot frame(*stage, "hollow-out-frame");
    EXPECT_EQ(frame.At(0.45f, 0.5f), kRed);
    EXPECT_EQ(frame.At(0.55f, 0.5f), kBlue);
    // These points lie outside the hole of radius 150. The nearest is {0.3, 0.5}, at pixel 239 and
    // so about 160 left of the middle. The shade is translucent, so the flag shows through
    // darkened and matches neither pure colour.
    for (const auto& [x, y] : {std::pair(0.05f, 0.05f), {0.95f, 0.95f}, {0.5f, 0.2f}, {0.3f, 0.5f}}) {
        EXPECT_NE(frame.At(x, y), kRed);
        EXPECT_NE(frame.At(x, y), kBlue);
    }

    // Reverse swaps the parts: the picture fills the shape and the surroundings stay empty, so the
    // paper shows there.
    const auto card = host.Build(R"({"size": [800, 600], "HollowOutImage": {"sprite": "flag.svg",
        "Reverse": true, "radius": 100, "cornerSize": [200, 100]}})");
    host.Step();
    const Shot hole(*card, "hollow-out-hole");
    // The picture is stretched over the whole rectangle, so its halves meet in the middle.
    EXPECT_EQ(hole.At(0.49f, 0.5f), kRed);
    EXPECT_EQ(hole.At(0.51f, 0.5f), kBlue);
    EXPECT_EQ(hole.At(0.14f, 0.18f), kWhite);  // A rounded corner.
    // This is pixel (159, 119), a little further in than the corner point (111, 107) above.
    // Together the two hold the rounding between them.
    EXPECT_EQ(hole.At(0.2f, 0.2f), kRed);
    EXPECT_EQ(hole.At(0.05f, 0.5f), kWhite);
}

}  // namespace
}  // namespace tricklet::Kestrel
