/*
 * Checks drawing by its pixels: a test builds nodes from JSON, shoots the middle of the screen and
 * compares colours at points counted in shot pixels from its middle. Where the matter is work
 * saved and not colour, a test compares the cache's count of misses around a shot, or asks whether
 * a frame was drawn at all. DrawnInParts runs one set of scenes both into a texture and into a
 * window, and compares a screen redrawn in parts with one drawn whole. What a test builds stays on
 * the canvas until it is destroyed, so cases that share a test clear up after themselves.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Text.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "platform/DrawingFixture.h"
#include "platform/UnusedCode.h"
#include "support/KeptScreen.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::literals;
using Drawing = DrawingFixture;

TEST_F(Drawing, TemplatesShowTheRightColoursInTheRightPlaces) {
    struct Case {
        const char* json;
        std::vector<std::pair<Vec2, unsigned>> pixels;
    };
    // The flag spans -100 to 100 across and -50 to 50 up, so points just inside and just outside
    // an edge pin it down. For example, a slice that keeps the left 110 texels unstretched puts
    // the seam at -200 + 100 = -100, between the samples at -105 and -95, where plain stretching
    // would put it at 0. Nested opacities multiply: 0.4 * 0.5 = 0.2 of black leaves 0.8 * 255 =
    // 204, which is 0xCC.
    const Case cases[] = {
        {R"({"Image": "flag.svg"})", {{{-95, 45}, kRed}, {{95, -45}, kBlue}, {{105, 0}, kWhite}}},
        {R"({"Image": "flag.svg", "rotation": 90, "scale": [-1, 1]})", {{{0, 90}, kRed}, {{0, -90}, kBlue}}},
        {R"({"Image": {"sprite": "flag.svg", "color": "#FF0000"}})", {{{-50, 0}, kRed}, {{50, 0}, 0}}},
        {R"({"Image": {"sprite": "flag.svg", "greyscale": true}})", {{{-50, 0}, 0x4C4C4C}}},
        {R"({"size": 200, "Image": {"sprite": "flag.svg", "preserveAspect": true}})",
         {{{50, 45}, kBlue}, {{50, 55}, kWhite}}},
        {R"({"size": [400, 100], "Image": {"sprite": "flag.svg", "tiled": true}})",
         {{{-50, 0}, kBlue}, {{50, 0}, kRed}}},
        {R"({"size": [400, 100], "Image": {"sprite": "flag.svg", "slice": [110, 0, 0, 0]}})",
         {{{-105, 0}, kRed}, {{-95, 0}, kBlue}}},
        {R"({"Image": {"sprite": "flag.svg", "fill": "right", "fillAmount": 0.25}})",
         {{{45, 0}, kWhite}, {{55, 0}, kBlue}}},
        {R"({"Image": {"sprite": "flag.svg", "fill": "radial", "fillAmount": 0.75}})",
         {{{20, 20}, kBlue}, {{-20, -20}, kRed}, {{-20, 20}, kWhite}}},
        {R"({"Image": {"color": "#FF0000", "radius": 999}})", {{{0, 47}, kRed}, {{40, 40}, kWhite}}},
        {R"({"opacity": 0.4, "children": [{"opacity": 0.5, "Image": {"color": "#000000"}}]})",
         {{{0, 0}, 0xCCCCCC}}},
        {R"({"Image": "flag.svg", "children": [{"size": 20, "Image": {"color": "#000000"}},
             {"active": false, "Image": {}}, {"Image": {"enabled": false}}]})",
         {{{0, 0}, 0}}},
        {R"({"Mask": {}, "scale": [-1, 1], "children": [{"at": [50, 0], "Mask": {}, "children": [{"Image": "flag.svg"}]}]})",
         {{{-25, 0}, kRed}, {{-55, 0}, kWhite}, {{5, 0}, kWhite}}},
        {R"({"Mask": {"radius": 50}, "children": [{"size": 200, "Mask": {"radius": 9}, "children": [{"Image": "flag.svg"}]}]})",
         {{{-45, 0}, kRed}, {{40, 40}, kWhite}, {{55, 0}, kWhite}}},
        // Turned by 45 degrees, the rounded corners point up and down, 62 from the middle.
        {R"({"size": 100, "rotation": 45, "Mask": {"radius": 20},
             "children": [{"size": 300, "Image": {"color": "#FF0000"}}]})",
         {{{0, 58}, kRed}, {{0, 67}, kWhite}, {{32, 32}, kRed}, {{39, 39}, kWhite}}},
    };
    for (const auto& [json, pixels] : cases) {
        const Ref<Node> node = game.Build(json);
        const Bitmap shot = Shoot();
        for (const auto& [point, color] : pixels)
            EXPECT_EQ(At(shot, point), color) << json << " at " << point.x << "," << point.y;
        // The next case is built at the same place, so a node left here would show through or
        // around it.
        node->Destroy();
    }
}

TEST_F(Drawing, CodeLetGoIsReadAgainAndDrawsTheSame) {
    game.Build(R"({"children": [{"rotation": 30, "Mask": {"radius": 40}, "children": [{"Image": "flag.svg"}]},
        {"at": [0, -120], "Text": "Tricklet"}]})");
    // Both shots are taken before the code is let go, as they are what the later ones must match
    // pixel for pixel.
    const Bitmap before = Shoot(), smaller = Shoot(0.5f);
    LetUnusedCodeGo();
    EXPECT_EQ(Shoot().pixels, before.pixels);
    // At a size not drawn before, the picture and the text are rasterised again, by code read again.
    const Bitmap larger = Shoot(1.5f);
    // Points count pixels of the shot, so at a scale of 1.5 these lie 40 units from the middle,
    // still inside the mask.
    EXPECT_EQ(At(larger, {-60, 0}), kRed);
    EXPECT_EQ(At(larger, {60, 0}), kBlue);
    EXPECT_EQ(Shoot(0.5f).pixels, smaller.pixels);
}

TEST_F(Drawing, MasksHideFromFingersWhatTheyHideFromTheEye) {
    // The mask is 100 a side with a radius of 50, a circle about (540, 960), while the child that
    // takes hits is 300 a side. A point 45 to the side is inside; 45 to the side and 45 up is
    // about 64 away and outside, though a square mask would let it through; 60 to the side is
    // outside either way.
    game.Build(R"({"Mask": {"radius": 50}, "children": [{"size": 300, "hit": true}]})");
    EXPECT_EQ(Raycast({585, 960}).size(), 1u);
    EXPECT_TRUE(Raycast({585, 1005}).empty());
    EXPECT_TRUE(Raycast({600, 960}).empty());
}

TEST_F(Drawing, TurnedEdgesAreSoftWithoutDarkFringesOrSeams) {
    game.Build(R"({"size": 200, "rotation": 20, "Image": {"color": "#FF000080", "radius": 30}})");
    int softPixels = 0;
    // Red at an alpha of 128 over white keeps red at 255 and brings green down to 127 at the
    // lowest, and each bound allows one for rounding. An edge blended with black would lower red,
    // and a seam covered twice would lower green further.
    for (const std::uint32_t pixel : Shoot().pixels) {
        const unsigned red = pixel >> 16 & 255, green = pixel >> 8 & 255;
        ASSERT_GE(red, 254u);
        ASSERT_GE(green, 126u);
        // Green between the full colour's 127 and white's 255 marks a pixel that the edge covers
        // in part. The outline is roughly 750 long, so a hard edge, which has next to no such
        // pixels, fails the count.
        softPixels += green > 140 && green < 240;
    }
    EXPECT_GT(softPixels, 400);
}

TEST_F(Drawing, TheWorldIsDrawnThroughTheCameraWhereItsViewStands) {
    Template::Parse(R"({"at": [3, 0], "size": [2, 1], "Image": "flag.svg"})", "world")
        .Instantiate(&Scene::I().World());
    // A half height of 9.6 over half a screen of 960 makes a unit 100 pixels, so the picture of 2
    // by 1 units covers 200 by 100, and a camera at its own x of 3 brings it to the middle.
    Scene::I().SetCamera({.position = {3, 0}, .halfHeight = 9.6f});
    // The camera alone shows nothing: the world appears only once a WorldView stands on the
    // canvas, and then in its order among the children, beneath the black square.
    EXPECT_EQ(At(Shoot(), {-50, 0}), kWhite);

    game.Build(R"({"children": [{"WorldView": {}}, {"size": 20, "Image": {"color": "#000000"}}]})");
    const Bitmap shot = Shoot();
    EXPECT_EQ(At(shot, {-95, 45}), kRed);
    EXPECT_EQ(At(shot, {105, 0}), kWhite);
    EXPECT_EQ(At(shot, {0, 0}), 0u);
}

TEST_F(Drawing, WrittenTexelsShowAfterAnUploadAndPicturesScroll) {
    WritableSprite sprite(200, 100, Sprite::Load("flag.svg"));
    const auto image = game.Build("{}")->Add<Image>();
    image->SetSprite(sprite);
    image->SetNativeSize();
    // Texel rows count from the bottom and columns from the left, so (10, 20) is drawn 90 left of
    // the middle and between 29 and 30 below it. The texel reads back at once, but the screen
    // keeps the old red until the upload; the new one is fully clear, so white shows through.
    sprite.SetTexel(10, 20, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(sprite.Texel(10, 20), Color::Hex(0x00FF00, 0));
    EXPECT_EQ(At(Shoot(), {-90, -29}), kRed);
    sprite.Upload();
    EXPECT_EQ(At(Shoot(), {-90, -29}), kWhite);

    // The offset is in widths of the picture and wraps. At x = -75 the place is 25 / 200 = 0.125,
    // and 0.125 - 1.25 = -1.125 wraps to 0.875, in the blue half. At x = 25 it is 0.625 - 1.25 =
    // -0.625, which wraps to 0.375, in the red half.
    image->SetUvOffset({-1.25f, 0});
    EXPECT_EQ(At(Shoot(), {-75, 0}), kBlue);
    EXPECT_EQ(At(Shoot(), {25, 0}), kRed);
}

TEST_F(Drawing, AnUploadPremultipliesEveryTexelAsAColourIsAndOnlyTheRowsWrittenSinceTheLast) {
    // Every grey at every alpha: the upload's whole numbers must give the bytes that the colour gives.
    WritablePicture picture(256, 256, Color::Hex(0x00FF00));
    const auto grey = [](int level, int alpha) { return Color::Hex(level * 0x010101u, float(alpha) / 255); };
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int level = 0; level < 256; ++level) picture.SetTexel(level, alpha, grey(level, alpha));
    }
    picture.Upload();
    // Rasterising gives a function that makes the bitmap when called, hence the second pair of
    // brackets. The bitmap's rows run downwards and the texels' upwards, so texel row alpha is
    // found at bitmap row 255 - alpha.
    Bitmap shown = picture.Rasterising(256, 256)();
    int wrong = 0;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int level = 0; level < 256; ++level)
            wrong += shown.At(level, 255 - alpha) != ToPixel(grey(level, alpha));
    }
    EXPECT_EQ(wrong, 0);

    // Two uploads, each after one write in a row far from the other's. Texel rows 200 and 10 come
    // out at bitmap rows 55 and 245, and the neighbour at (8, 55) must still hold its grey: an
    // upload may neither miss its row nor disturb what earlier ones left.
    picture.SetTexel(7, 200, Color::Hex(0xFF0000));
    picture.Upload();
    picture.SetTexel(9, 10, Color::Hex(0x0000FF));
    picture.Upload();
    shown = picture.Rasterising(256, 256)();
    EXPECT_EQ(shown.At(7, 55), 0xFFFF0000);
    EXPECT_EQ(shown.At(9, 245), 0xFF0000FF);
    EXPECT_EQ(shown.At(8, 55), ToPixel(grey(8, 200)));

    // Filled from a bitmap, as a rasterised picture's copy is: started whole, off the main thread, it holds
    // and shows what setting each texel from it and uploading them gives.
    WritablePicture set(256, 256, {});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) set.SetTexel(x, 255 - y, shown.ColorAt(x, y));
    }
    set.Upload();
    const WritablePicture started(WritablePicture::Starting(shown));
    EXPECT_EQ(started.Rasterising(256, 256)().pixels, set.Rasterising(256, 256)().pixels);
    // Steps of 5 and 3 sample the texels, as the bitmaps have already been compared in full;
    // reading texels back is a path of its own.
    for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 256; x += 3) ASSERT_EQ(started.Texel(x, y), set.Texel(x, y)) << x << "," << y;
    }
    const WritableSprite copy(200, 100, Sprite::Load("flag.svg"));
    EXPECT_EQ(copy.Texel(10, 10), Color::Hex(kRed));
    EXPECT_EQ(copy.Texel(190, 90), Color::Hex(kBlue));
    // Copies of different sizes are asked for together and must come back in the order of the
    // requests. The second has no source and stays at Color{}; the third is half size, so its seam
    // is at 50 and column 95 is blue.
    const WritableSprite::Copy wanted[]{
        {200, 100, Sprite::Load("flag.svg")}, {20, 10, {}}, {100, 50, Sprite::Load("flag.svg")}};
    const std::vector<WritableSprite> copies = WritableSprite::Copies(wanted);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].Texel(10, 10), Color::Hex(kRed));
    EXPECT_EQ(copies[1].Texel(5, 5), Color{});
    EXPECT_EQ(copies[2].Texel(95, 45), Color::Hex(kBlue));
}

TEST_F(Drawing, APngSurvivesTheRoundTripAndBadBytesAreRefused) {
    game.Build(R"({"Image": "flag.svg"})");
    // The file is added empty first, so that Find has something to return for SavePng to write
    // into.
    game.AddContent("shot.png", "");
    Capture::SavePng(Shoot(), *Content::Find("shot.png"));
    std::string png = Content::Read("shot.png");
    const WritableSprite copy(400, 400, Sprite::FromBytes(png));
    EXPECT_EQ(copy.Texel(150, 200), Color::Hex(kRed));

    EXPECT_THROW(Sprite::FromBytes("<html>"), Error);
    EXPECT_THROW(Sprite::FromBytes("\xFF\xD8\xFF"), Error);
    EXPECT_THROW(Sprite::FromBytes(png.substr(0, 60)), Error);
    // A PNG has 8 bytes of signature, then a chunk's length and type of 4 bytes each, so the width
    // is the big-endian number at bytes 16 to 19. Setting byte 17 adds 65,536 to the shot's 400,
    // and the picture must be refused for its size.
    png[17] = 1;
    EXPECT_THAT([&] { Sprite::FromBytes(png); }, testing::ThrowsMessage<Error>(HasSubstr("pixels a side")));
}

TEST_F(Drawing, AJpegIsMeasuredAsItsDecoderReadsIt) {
    // Grey, 8 x 6, with the size at 76.
    std::string jpeg =
        "\xFF\xD8\xFF\xDB\x00\x43\x00\x10\x0B\x0C\x0E\x0C\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A"
        "\x18\x16\x16\x18\x31\x23\x25\x1D\x28\x3A\x33\x3D\x3C\x39\x33\x38\x37\x40\x48\x5C\x4E\x40\x44\x57"
        "\x45\x37\x38\x50\x6D\x51\x57\x5F\x62\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C\x65\x67\x63\xFF"
        "\xC0\x00\x0B\x08\x00\x06\x00\x08\x01\x01\x11\x00\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x05\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x31\xFF\xD9"s;
    EXPECT_EQ(Sprite::FromBytes(jpeg).Size(), Vec2(8, 6));

    // 5000 pixels a side. A restart marker, which has no length, would make a reader that skips every
    // marker by its length land in the comment that follows, on a decoy header of 16 x 16.
    jpeg.replace(76, 4, "\x13\x88\x13\x88");
    // A segment's length counts its own two bytes, so the greatest length, 0xFFFF, leaves 0xFFFD
    // bytes of content.
    std::string comment(0xFFFD, '\0');
    // The insertion puts the restart marker at byte 2, the next marker at 4, its length at 6 and
    // this content at 8. A reader that takes the bytes at 4, 0xFFE1, for the restart marker's
    // length jumps to 4 + 0xFFE1, which is this index once the 8 bytes before the content are
    // taken off.
    const std::size_t decoy = 0xFFE1 + 4 - 8;
    // The count of 9 is needed because the literal holds zero bytes, at which a plain C string
    // would end.
    comment.replace(decoy, 9, "\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10");
    jpeg.insert(2, "\xFF\xD0\xFF\xE1\xFF\xFF"s + comment);
    // The limit on time holds the check to the header: 25 million pixels are to be refused by
    // their count, not after they have been worked through.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { Sprite::FromBytes(jpeg); }, testing::ThrowsMessage<Error>(HasSubstr("pixels a side")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(Drawing, ABrokenSvgIsNamedOnceAndTheRestIsDrawn) {
    game.AddContent("empty.svg", "");
    game.AddContent("torn.svg", "<svg viewBox='0 0 9 9'>\n<g></svg>");
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { game.Build(R"({"Image": "empty.svg"})"); },
                ThrowsMessage<Error>(HasSubstr("empty.svg")));
    EXPECT_THAT([] { Sprite::Load("torn.svg").Validate(); }, ThrowsMessage<Error>(HasSubstr("line 2")));

    // Growing, as a pop-up does when it opens, it is asked for at several sizes.
    const Ref<Node> torn = game.Build(R"({"Image": "torn.svg", "children": [{"Image": "flag.svg"}]})");
    for (const float scale : {0.3f, 0.6f, 1.f}) {
        torn->SetScale(scale);
        Shoot();
    }
    EXPECT_EQ(At(Shoot(), {50, 0}), kBlue);
    // Several sizes were tried, yet a single error is reported, and the child of the broken
    // picture is still drawn.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("torn.svg")));
}

TEST_F(Drawing, PicturesAreSharpWhenEnlargedYetSeldomRasterised) {
    const Ref<Node> node =
        game.Build(R"({"Image": "flag.svg", "children": [{"at": [0, 900], "Text": "off the shot"}]})");
    for (int frame = 1; frame <= 60; ++frame) {
        node->SetScale(frame / 54.f);
        // The parent's growth would carry the text along, so it is put back each time at 840 above
        // the middle, far outside the shot's 200. Were it rasterised at its many sizes, it would
        // use up the misses allowed below.
        node->Child(0)->SetPosition({540, 1800});
        Shoot(0.25f);
    }
    EXPECT_LE(Painter::I().Cache().Misses(), 4);

    node->SetScale(4);
    // The picture is now 200 * 4 * 2 = 1600 pixels wide, so a small bitmap left from the growth
    // and stretched to that size would smear the seam over these two samples.
    const Bitmap shot = Shoot(2);
    EXPECT_EQ(At(shot, {-2, 0}), kRed);
    EXPECT_EQ(At(shot, {1, 0}), kBlue);
}

TEST_F(Drawing, AShrinkingPictureIsDrawnFromItsLargerBitmapUpToHalfItsSize) {
    const Ref<Node> node = game.Build(R"({"Image": "flag.svg"})");
    Shoot();
    // The first shot has made the full-size bitmap, so the count from here on shows only what
    // shrinking costs.
    const int misses = Painter::I().Cache().Misses();
    node->SetScale(0.4f);
    const Bitmap shrunk = Shoot();
    EXPECT_EQ(Painter::I().Cache().Misses(), misses);
    EXPECT_EQ(At(shrunk, {-15, 0}), kRed);
    EXPECT_EQ(At(shrunk, {15, 0}), kBlue);

    // Smaller still, it would alias: it gets a bitmap of its own.
    node->SetScale(0.2f);
    Shoot();
    EXPECT_EQ(Painter::I().Cache().Misses(), misses + 1);
}

TEST_F(Drawing, TheCacheStaysBoundedAndWhatItDroppedComesBack) {
    game.Build(R"({"Image": "flag.svg"})");
    const auto passing = game.Build(R"({"at": [0, 150], "size": [300, 50]})")->Add<Image>();
    const Ref<Node> flag = Scene::I().Canvas().Child(0);
    Shoot();
    flag->SetActive(false);
    for (int i = 0; i < 80; ++i) {
        // Each sprite is new, so the cache cannot reuse an entry. Together they have 80 * 90,000 =
        // 7.2 million texels against a bound of 4,194,304, and the flag, inactive meanwhile, has
        // no use to keep it there.
        passing->SetSprite(WritableSprite(300, 300));
        Shoot(0.1f);
    }
    EXPECT_LE(Painter::I().Cache().Pixels(), 4u << 20);
    flag->SetActive(true);
    EXPECT_EQ(At(Shoot(), {50, 0}), kBlue);
}

TEST_F(Drawing, WhatAnOpaqueRectangleHidesInTheWholeViewIsNotDrawn) {
    struct Case {
        const char* cover;
        bool hides;
    };
    // The shot is 400 a side.
    const Case cases[] = {
        {R"({"size": 400, "Image": {"color": "#00FF00"}})", true},
        {R"({"size": 400, "children": [{"stretch": true, "Image": {"color": "#00FF00"}}]})", true},
        {R"({"size": 398, "Image": {"color": "#00FF00"}})", false},
        {R"({"size": 400, "Image": {"color": "#00FF00F0"}})", false},
        {R"({"size": 400, "opacity": 0.99, "Image": {"color": "#00FF00"}})", false},
        {R"({"size": 400, "Image": {"color": "#00FF00", "radius": 4}})", false},
        {R"({"size": 400, "Image": {"sprite": "flag.svg"}})", false},
        {R"({"size": 400, "rotation": 30, "Image": {"color": "#00FF00"}})", false},
        {R"({"size": 400, "Mask": {"radius": 4}, "children": [{"size": 400, "Image": {"color": "#00FF00"}}]})",
         false},
    };
    // Plain rectangles share a bitmap, made once.
    const Ref<Node> plain = game.Build(R"({"size": 20, "Image": {}})");
    Shoot();
    plain->Destroy();
    int count = 0;
    for (const auto& [cover, hides] : cases) {
        // A text of its own is rasterised when it is drawn.
        const Ref<Node> beneath = game.Build(fmt::format(R"({{"Text": "beneath {}"}})", ++count));
        const Ref<Node> covering = game.Build(cover);
        const Ref<Node> above = game.Build(R"({"size": 20, "Image": {"color": "#000000"}})");
        const int misses = Painter::I().Cache().Misses();
        const Bitmap shot = Shoot();
        // The text beneath has never been drawn before, so an unchanged count means that it was
        // skipped. The black square above adds no miss, as it uses the plain rectangles' bitmap.
        EXPECT_EQ(Painter::I().Cache().Misses() == misses, hides) << cover;
        EXPECT_EQ(At(shot, {0, 0}), 0u) << cover << ": what lies above is drawn";
        for (const Ref<Node>& node : {beneath, covering, above}) node->Destroy();
    }
}

TEST_F(Drawing, AStillScreenDrawsNoFrames) {
    const auto image = game.Build(R"({"Image": "flag.svg"})")->Get<Image>();
    // Steps the game once, then offers a frame, and returns whether one was drawn. Setting the
    // alpha it already has must not count as a change; Invalidate forces one frame and no more.
    const auto frame = [&] {
        game.Step();
        return graphics.ShowFrame({}, [](Painter& painter) { painter.DrawScreen({{}, {9, 16}}); });
    };
    EXPECT_TRUE(frame());
    image->SetAlpha(1);
    EXPECT_FALSE(frame());
    image->SetAlpha(0.5f);
    EXPECT_TRUE(frame());
    graphics.Invalidate();
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

class DrawnInParts : public DrawingFixture, public testing::WithParamInterface<KeptScreen::Into> {
protected:
    DrawnInParts() {
        // The window is chosen before anything is drawn, as DrawIntoWindow requires. Its 270 by
        // 480 pixels are the screen of 1080 by 1920 at the scale of 0.25 that Compare uses.
        if (GetParam() == KeptScreen::Into::Window) DrawIntoWindow(270, 480);
    }

    /// Steps the game, and compares each frame drawn where it changed with the same drawn whole. Returns the
    /// share of the pixels drawn.
    double Compare(int steps, const std::function<void(int step)>& before = {}) {
        // One KeptScreen lasts for all the steps, so each partial frame is laid over what the
        // earlier ones left, and a stale pixel stays to be found.
        KeptScreen kept(0.25f, GetParam());
        for (int step = 0; step < steps; ++step) {
            if (before) before(step);
            game.Step();
            const Bitmap shown = kept.Draw();
            const Bitmap whole =
                GetParam() == KeptScreen::Into::Window ? kept.DrawWhole() : Capture::Screen(0.25f);
            EXPECT_EQ(shown.pixels, whole.pixels) << "at step " << step;
            // What is wrong in one frame tends to remain in the next, so the first difference ends
            // the run and is not reported again at each later step.
            if (shown.pixels != whole.pixels) break;
        }
        return double(kept.drawnPixels) / double(kept.pixels);
    }
};

// Into the window as well as into a texture: where a frame changed in one part only, SDL kept the clip that
// the mask's layer had, which counts the other way up, for the window too, and what moved in the layer left
// its old pixels behind.
TEST_P(DrawnInParts, AFrameDrawnOnlyWhereItChangedShowsWhatAWholeOneWould) {
    const Ref<Node> root = game.Build(R"({"children": [
        {"at": [-200, 400], "size": [500, 400], "Mask": {"radius": 60}, "children": [
            {"size": [600, 500], "Image": {"color": "#3366CC"}},
            {"Image": "flag.svg", "Animator": {"loop": {"seconds": 1, "relative": true, "y": [0, 30, 0],
                                                        "rotation": [0, -8, 0]}}}]},
        {"at": [260, 400], "size": 200, "rotation": 25, "Mask": {"radius": 30}, "children": [
            {"name": "turning", "size": 300, "Image": "flag.svg"}]},
        {"name": "pulse", "at": [0, -250], "size": [300, 120], "Image": {"color": "#FF8800", "radius": 40},
         "children": [{"Text": "Pulse"}]},
        {"name": "count", "at": [-250, -600], "size": [300, 100], "Text": "0"},
        {"name": "ring", "at": [250, -600], "size": 150,
         "Image": {"sprite": "flag.svg", "fill": "radial", "fillAmount": 1}}]})");
    game.Animate(root->Find("pulse")).Scale(1.2f, 0.5f).LoopForever(Loop::Yoyo);
    EXPECT_LT(Compare(150,
                      [&](int step) {
                          // Changes of several kinds overlap here: a text now and then, a ring
                          // that shrinks at every step, and at step 100 a picture that vanishes,
                          // whose old pixels must be cleared within its turned mask although
                          // nothing is drawn there any more.
                          if (step % 20 == 0) root->Find("count")->Get<Text>()->SetText(std::to_string(step));
                          root->Find("ring")->Get<Image>()->SetFillAmount(1 - step / 150.f);
                          if (step == 100) root->Find("turning")->SetActive(false);
                      }),
              0.2)
        << "most frames changed a small part of the screen";
    // The first scene's loops would go on moving and add to the share of pixels measured for the
    // car.
    root->Destroy();

    // A car that drives along a road behind rounded corners, and nothing else moves.
    game.Build(R"({"at": [0, 300], "size": [800, 300], "Mask": {"radius": 40}, "children": [
        {"size": [900, 400], "Image": {"color": "#556677"}},
        {"at": [-300, 0], "size": [160, 80], "Image": "flag.svg",
         "Animator": {"loop": {"seconds": 2, "relative": true, "x": [0, 600, 0]}}}]})");
    EXPECT_LT(Compare(60), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Into, DrawnInParts,
                         testing::Values(KeptScreen::Into::Texture, KeptScreen::Into::Window),
                         [](const auto& into) {
                             return into.param == KeptScreen::Into::Window ? "Window" : "Texture";
                         });

}  // namespace
}  // namespace tricklet
