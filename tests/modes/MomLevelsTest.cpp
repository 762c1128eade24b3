#include <nlohmann/json.hpp>

#include "engine/draw/Image.h"
#include "modes/ModeFixture.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Modes {
namespace {

class MomLevels : public ModeFixture {};

// The window of level 2 is clean once each of its three layers is 40 % wiped, counting its clear texels.
// Each must be well over 40 % dirt, or rubbing the whole pane would not be enough.
TEST_F(MomLevels, EveryLayerOfDirtIsMostlyDirt) {
    Store::I().SetInt("vm_mom_cur_level", 1);
    Enter(0, MomConfig());
    Play(1);
    ASSERT_EQ(mode->playScreen->Place().resList, 2);
    for (const char* layer : {"window/haze", "window/mud", "window/dust"}) {
        const Ref<Node> node = list->Find(layer);
        const std::optional<WritableSprite> texels = WritableSprite::Of(node->Get<Image>()->GetSprite());
        ASSERT_TRUE(texels) << layer;
        const Vec2 size = texels->Size();
        EXPECT_EQ(size, node->Size()) << layer;
        int dirty = 0;
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (int x = 0; x < static_cast<int>(size.x); ++x) dirty += texels->Texel(x, y).a > 0;
        }
        EXPECT_GT(dirty, 0.6 * size.x * size.y) << layer;
    }
}

TEST(MomData, EveryMomTextIsWrittenInEveryLanguage) {
    const TestEngine engine;
    int keys = 0;
    for (const std::string& address : Content::List("Assets/Mom")) {
        if (!address.ends_with("mode-texts.json")) continue;
        const auto source = nlohmann::json::parse(Content::Read(address));
        for (const auto& [key, texts] : source.items()) {
            ++keys;
            for (const Lang& lang : Lang::kAll)
                EXPECT_TRUE(texts.contains(lang.code)) << address << ": " << key << " in " << lang.code;
        }
    }
    EXPECT_EQ(keys, 72);
}

}  // namespace
}  // namespace tricklet::Modes
