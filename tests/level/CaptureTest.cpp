/*
 * Checks the saved card picture through its file and through the helper's callback. BootOn starts
 * a fresh game for a given screen and learns the path of the picture, so it has to come before
 * CaptureCard, which captures a red square and returns the callback's answer. The resize test
 * needs no game and works on bare pixels.
 */
#include <fstream>

#include "app/services/SDKManager.h"
#include "app/util/CaptureHelper.h"
#include "platform/draw/Graphics.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using Platform = CaptureHelper::Platform;

class CardCapture : public TestGame {
protected:
    // The engine belongs to the base class and would outlive the graphics that its setup came
    // from, so it is taken down first.
    ~CardCapture() override { engine.reset(); }

    void BootOn(Vec2 screen) {
        EngineSetup setup = graphics.Equip({.dataFolder = folder.Path()});
        setup.screenSize = screen;
        engine.reset();
        engine.emplace(std::move(setup));
        Boot();
        file = SDKManager::GetCaptureFilePath(1).value();
    }

    /// What the callback was given, if it ran.
    std::optional<Platform> CaptureCard() {
        std::optional<Platform> answer;
        const auto helper = Template::Load("Modules/CaptureHelper").Instantiate<CaptureHelper>();
        helper->Capture(1, engine->Build(R"({"size": 2000, "Image": {"color": "#FF0000"}})"),
                        {helper, [&](Platform platform) { answer = platform; }}, Platform::More);
        Wait(0.2f);
        // The helper has to remove itself once it is done, after which its reference tests as
        // false.
        EXPECT_FALSE(helper);
        return answer;
    }

    Graphics graphics;
    std::string file;
};

TEST_F(CardCapture, WritesTheMiddleOfTheCardAsOpaquePng) {
    // The picture shrinks with the screen and fractions are cut off: 1030 * 720 / 1080 is 686.7
    // and gives 686.
    const std::pair<Vec2, Vec2> screensAndPictures[] = {{{1080, 1920}, {1030, 1550}},
                                                        {{720, 1280}, {686, 1033}}};
    for (const auto& [screen, picture] : screensAndPictures) {
        BootOn(screen);
        EXPECT_EQ(CaptureCard(), Platform::More);
        std::array<unsigned char, 26> header{};
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
        // A PNG header holds the width in bytes 16 to 19 and the height in bytes 20 to 23, highest
        // byte first. The two low bytes are enough here: 1030 is 4 * 256 + 6.
        EXPECT_EQ(header[18] * 256 + header[19], picture.x);
        EXPECT_EQ(header[22] * 256 + header[23], picture.y);
        constexpr int kRgb = 2;
        EXPECT_EQ(header[25], kRgb);
    }
}

TEST_F(CardCapture, APictureThatCannotBeWrittenIsNotReported) {
    BootOn({1080, 1920});
    // A folder now stands at the picture's own path, so no file can be opened there.
    std::filesystem::create_directories(std::filesystem::path(file) / "in-the-way");
    EXPECT_EQ(CaptureCard(), std::nullopt);
}

TEST(CaptureResize, BlendsNeighbours) {
    Bitmap source(2, 1);
    source.pixels = {0xFF000000, 0xFF0000C8};
    // Samples are taken at pixel centres. The four new ones fall at -0.25, 0.25, 0.75 and 1.25 of
    // the old row. The outer two are held to the ends, and the inner two give a quarter and three
    // quarters of 200: 50 and 150.
    EXPECT_EQ(CaptureHelper::Resize(source, 4, 1).pixels,
              (std::vector<std::uint32_t>{0xFF000000, 0xFF000032, 0xFF000096, 0xFF0000C8}));
}

}  // namespace
}  // namespace tricklet
