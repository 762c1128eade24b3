#include <optional>

#include "engine/draw/Image.h"
#include "modes/ModeFixture.h"

namespace tricklet::Modes {
namespace {

class FoolLevels : public ModeFixture {
protected:
    /// The alpha of every texel, row by row from the bottom.
    static std::vector<float> Alphas(const WritableSprite& texels, Vec2 size) {
        std::vector<float> alphas;
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (int x = 0; x < static_cast<int>(size.x); ++x) alphas.push_back(texels.Texel(x, y).a);
        }
        return alphas;
    }
};

// The window of the toilet level: the tissue clears a disc of radius 30 texels wherever the finger is, and a
// texel of the pane is a unit of the level, whatever the screen.
TEST_F(FoolLevels, TheTissueWipesDiscsOfTexelsOneToALevelUnit) {
    Store::I().SetInt("vm_fool_cur_level", 4);
    Enter(0, FoolConfig());
    Play(4);
    ASSERT_EQ(mode->playScreen->Place().resList, 13);
    const Ref<Node> pane = list->Find("window_left/left");
    const std::optional<WritableSprite> texels = WritableSprite::Of(pane->Get<Image>()->GetSprite());
    ASSERT_TRUE(texels);
    const Vec2 size = pane->Size();
    EXPECT_EQ(texels->Size(), size);
    EXPECT_EQ(pane->WorldScale(), pane->Parent()->WorldScale());

    const Vec2 tissue = list->Find("tissue")->Position();
    engine->Down(tissue);
    engine->Move(tissue + Vec2{0, 10});

    struct Case {
        /// From the middle of the pane, in level units.
        Vec2 at;
        /// The texel in the middle of the disc; none when that is off the pane, and nothing is wiped.
        std::optional<std::pair<int, int>> centre;
    };
    const Case cases[] = {
        {{40.5f, -20.5f}, {{190, 130}}}, {{151.5f, 0}, {}}, {{-140.5f, 140.5f}, {{10, 290}}}};
    for (const auto& [at, centre] : cases) {
        const std::vector<float> before = Alphas(*texels, size);
        engine->Move(pane->Parent()->ToWorld().Point(at));
        const std::vector<float> after = Alphas(*texels, size);
        int wrong = 0, wiped = 0;
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (int x = 0; x < static_cast<int>(size.x); ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                                      static_cast<std::size_t>(x);
                const bool inDisc = centre && (x - centre->first) * (x - centre->first) +
                                                      (y - centre->second) * (y - centre->second) <=
                                                  900;
                wiped += before[i] != 0 && after[i] == 0;
                wrong += after[i] != (inDisc ? 0 : before[i]);
            }
        }
        EXPECT_EQ(wrong, 0) << at.x << "," << at.y;
        EXPECT_EQ(wiped > 0, centre.has_value()) << at.x << "," << at.y;
    }
    engine->Up();
}

// The sleeper's bubble: squeezed between two fingers on it, it bursts as flat as it was when they let go.
TEST_F(FoolLevels, TheBubbleBurstsAsFlatAsItWasSqueezed) {
    Store::I().SetInt("vm_fool_cur_level", 13);
    Enter(0, FoolConfig());
    Play(13);
    ASSERT_EQ(mode->playScreen->Place().resList, 1);
    const Ref<Node> skin = list->Find("bubble/b");
    const Vec2 middle = list->Find("bubble")->Position();
    engine->Down(middle - Vec2{130, 0}, 0);
    engine->Down(middle + Vec2{130, 0}, 1);
    for (int step = 1; step <= 10; ++step) {
        const Vec2 arm{130 - 8.5f * static_cast<float>(step), 0};
        engine->Move(middle - arm, 0);
        engine->Move(middle + arm, 1);
    }
    engine->Up(1);
    engine->Up(0);
    Wait(0.5f);
    EXPECT_TRUE(skin->Find("b3")->IsActiveSelf());
    EXPECT_FLOAT_EQ(skin->Scale().y, 0.4f);
    EXPECT_FLOAT_EQ(skin->Scale().x, 1);
}

}  // namespace
}  // namespace tricklet::Modes
