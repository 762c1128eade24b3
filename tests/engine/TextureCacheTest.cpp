#include <gmock/gmock.h>

#include "engine/draw/TextureCache.h"

namespace tricklet {
namespace {

class CountedTexture final : public Texture {
public:
    void Write(int, int, const Bitmap&) override {}
};

/// Counts the textures that it makes.
class CountingRenderer final : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int, int) override {
        ++made;
        return std::make_unique<CountedTexture>();
    }
    std::unique_ptr<Texture> CreateTarget(int, int) override { return CreateTexture(0, 0); }
    void SetTarget(Texture*) override {}
    void Clear(Color) override {}
    void Draw(Texture*, std::span<const Vertex>, Blend) override {}
    void Read(Bitmap&) override {}

    int made = 0;
};

TEST(TextureCacheTest, AFreedPageLeavesItsTextureToTheNextWithinTheBudget) {
    CountingRenderer renderer;
    FrameRecording recording;
    TextureCache cache(renderer, recording);
    // Nine of these fill a shared page of 1024 by 1024.
    const auto show = [&](std::uint64_t first, std::uint64_t last) {
        for (std::uint64_t id = first; id <= last; ++id) {
            cache.Get({TextureCache::Key::Kind::Picture, id, 300, 300}, 1, [] { return Bitmap(300, 300); });
        }
    };
    constexpr std::size_t kPage = std::size_t{1024} * 1024, kPlenty = 100 * kPage;

    show(1, 9);
    cache.EndFrame(kPlenty);
    show(10, 18);
    cache.EndFrame(kPlenty);
    show(19, 19);
    ASSERT_EQ(renderer.made, 3);

    // Two pages go to make room, and the first of them keeps its texture as the spare.
    cache.EndFrame(2 * kPage);
    EXPECT_EQ(cache.Pixels(), 2 * kPage);
    show(20, 28);
    EXPECT_EQ(renderer.made, 3) << "the fourth page has the spare texture";
    EXPECT_EQ(cache.Pixels(), 2 * kPage);

    cache.EndFrame(kPlenty);
    cache.EndFrame(0);
    EXPECT_EQ(cache.Pixels(), 0u) << "over the budget, the spare goes as well";
    show(29, 29);
    EXPECT_EQ(renderer.made, 4);
    EXPECT_EQ(cache.Misses(), 29);
}

}  // namespace
}  // namespace tricklet
