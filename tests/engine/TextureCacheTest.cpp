/*
 * Tests how the texture cache packs pictures into shared pages, when it makes them and what it
 * lets go, with no graphics device. CountingRenderer counts the textures and hands out
 * CountedTextures, which log what is written to them. For pictures made by workers, the order is
 * to ask with GetLater, call Settle, and then play the recording to the renderer, which is when
 * the writes arrive. EndFrame closes a frame and trims the cache to a budget in pixels.
 */
#include <gmock/gmock.h>

#include "engine/Log.h"
#include "engine/draw/TextureCache.h"

namespace tricklet {
namespace {

/// Keeps the first pixel inside the margin of each bitmap written to it.
class CountedTexture final : public Texture {
public:
    // The size is fixed, whatever the cache asks the renderer for, and the page sums in the tests
    // rest on it.
    CountedTexture() : Texture(1024, 1024) {}
    // Reads the pixel at (1, 1), past a margin one pixel wide, so a bitmap must be at least 2 by
    // 2.
    void Write(int x, int y, const Bitmap& bitmap) override {
        written.push_back({x, y, bitmap.width, bitmap.height, bitmap.At(1, 1)});
    }

    struct Written {
        int x, y, width, height;
        std::uint32_t pixel;
        // The defaulted <=> also brings ==, which ElementsAre needs to compare entries.
        auto operator<=>(const Written&) const = default;
    };
    std::vector<Written> written;
};

/// Counts the textures that it makes.
class CountingRenderer final : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int, int) override {
        ++made;
        auto texture = std::make_unique<CountedTexture>();
        // The caller owns the texture. This plain pointer is good only as long as the cache keeps
        // it.
        last = texture.get();
        return texture;
    }
    std::unique_ptr<Texture> CreateTarget(int, int) override { return CreateTexture(0, 0); }
    void SetTarget(Texture*) override {}
    void SetClip(const std::optional<PixelRect>&) override {}
    void Clear(Color) override {}
    void Draw(Texture*, std::span<const Vertex>, Blend) override {}
    void Read(Bitmap&) override {}

    int made = 0;
    CountedTexture* last = nullptr;
};

Bitmap Filled(int width, int height, std::uint32_t pixel) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, pixel);
    return bitmap;
}

TEST(TextureCacheTest, AFreedPageLeavesItsTextureToTheNextWithinTheBudget) {
    CountingRenderer renderer;
    FrameRecording recording;
    TextureCache cache(renderer, recording);
    // Nine of these fill a shared page of 1024 by 1024.
    const auto show = [&](std::uint64_t first, std::uint64_t last) {
        for (std::uint64_t id = first; id <= last; ++id) {
            // With its margin each picture is 302 wide and high. Three fit side by side, 906 of
            // 1024, and a fourth would need 1208, so a page takes three rows of three.
            cache.Get({TextureCache::Key::Kind::Picture, id, 300, 300}, 1, [] { return Bitmap(300, 300); });
        }
    };
    constexpr std::size_t kPage = std::size_t{1024} * 1024, kPlenty = 100 * kPage;

    show(1, 9);
    cache.EndFrame(kPlenty);
    show(10, 18);
    cache.EndFrame(kPlenty);
    // Eighteen pictures have filled two pages, so the nineteenth opens a third.
    show(19, 19);
    ASSERT_EQ(renderer.made, 3);

    // Two pages go to make room, and the first of them keeps its texture as the spare.
    cache.EndFrame(2 * kPage);
    EXPECT_EQ(cache.Pixels(), 2 * kPage);
    // The third page already holds picture 19, so 20 to 27 fill it up and 28 needs the next page.
    show(20, 28);
    EXPECT_EQ(renderer.made, 3) << "the fourth page has the spare texture";
    EXPECT_EQ(cache.Pixels(), 2 * kPage);

    cache.EndFrame(kPlenty);
    // Nothing has been shown since the previous EndFrame, and a budget of 0 empties the cache, so
    // picture 29 has to have a fourth texture made.
    cache.EndFrame(0);
    EXPECT_EQ(cache.Pixels(), 0u) << "over the budget, the spare goes as well";
    show(29, 29);
    EXPECT_EQ(renderer.made, 4);
    EXPECT_EQ(cache.Misses(), 29);
}

TEST(TextureCacheTest, WorkDoneByWorkersIsWrittenWhenTheFrameSettles) {
    CountingRenderer renderer;
    FrameRecording recording;
    TextureCache cache(renderer, recording);
    using Kind = TextureCache::Key::Kind;
    int plans = 0, failures = 0;
    // The pixel also chooses the fault: 1 makes the planning throw, and 2 makes the work throw
    // that the planning returned. That work takes the pixel by value, so it does not touch this
    // test's variables when it runs on a worker.
    const auto get = [&](std::uint64_t id, std::uint32_t pixel) {
        return cache.GetLater(
            {Kind::Picture, id, 10, 20}, 1,
            [&, pixel]() -> TextureCache::Work {
                ++plans;
                if (pixel == 1) throw Error("the planning fails");
                return [pixel] {
                    if (pixel == 2) throw Error("the work fails");
                    return Filled(10, 20, pixel);
                };
            },
            [&] { ++failures; });
    };

    // The place in a texture is known at once, before the picture has been made.
    const TextureCache::Region first = get(1, 0xFF0000FF);
    get(2, 1);
    get(3, 2);
    get(1, 0xFF0000FF);
    EXPECT_EQ(plans, 3) << "a key already on its way is not planned again";
    EXPECT_EQ(first.texture, renderer.last);
    recording.Play(renderer);
    EXPECT_TRUE(renderer.last->written.empty()) << "nothing is written before the frame settles";

    // Brings in the finished work and records its writes, which reach the texture when the
    // recording is played again.
    cache.Settle();
    recording.Play(renderer);
    // Each bitmap has its margin; the two that failed are transparent, in the order they were asked for.
    using Written = CountedTexture::Written;
    // A picture of 10 by 20 takes up 12 by 22 with its margin, so the three places start at 0, 12
    // and 24.
    EXPECT_THAT(renderer.last->written,
                testing::ElementsAre(Written{0, 0, 12, 22, 0xFF0000FF}, Written{12, 0, 12, 22, 0},
                                     Written{24, 0, 12, 22, 0}));
    EXPECT_EQ(failures, 2);
    cache.EndFrame(std::size_t{1} << 30);
    get(1, 0xFF0000FF);
    EXPECT_EQ(plans, 3) << "what was made is kept";
}

TEST(TextureCacheTest, WorkStartedAheadIsTakenByTheFrameThatAsksForItAndGoesIfNoneDoes) {
    CountingRenderer renderer;
    FrameRecording recording;
    TextureCache cache(renderer, recording);
    using Kind = TextureCache::Key::Kind;
    int plans = 0, failures = 0;
    // Counts the calls of the plan itself, not of the work that it returns. The pixel shows
    // afterwards whose work was written.
    const auto plan = [&](std::uint32_t pixel) {
        return [&plans, pixel]() -> TextureCache::Work {
            ++plans;
            return [pixel] { return Filled(10, 20, pixel); };
        };
    };
    const TextureCache::Key picture{Kind::Picture, 1, 10, 20}, other{Kind::Picture, 2, 10, 20};

    cache.Ahead(picture, 1, plan(0xFF0000FF));
    cache.Ahead(picture, 1, plan(0xFF0000FF));
    EXPECT_EQ(plans, 1) << "what is on its way is not started again";
    // This plan's pixel differs from the one started ahead, so the write below proves which work
    // was taken.
    cache.GetLater(picture, 1, plan(0xFF00FF00), [&] { ++failures; });
    EXPECT_EQ(plans, 1) << "the frame takes the work started ahead";
    cache.Settle();
    recording.Play(renderer);
    using Written = CountedTexture::Written;
    EXPECT_THAT(renderer.last->written, testing::ElementsAre(Written{0, 0, 12, 22, 0xFF0000FF}));
    cache.EndFrame(std::size_t{1} << 30);

    cache.Ahead(picture, 1, plan(0xFF00FF00));
    // The picture held is 10 by 20. That is no more than twice 6 by 12, which is 12 by 24, so it
    // will do for the smaller size.
    cache.Ahead({Kind::Picture, 1, 6, 12}, 1, plan(0xFF00FF00));
    EXPECT_EQ(plans, 1) << "nor is what the cache holds, at its size or up to twice it";

    // A new revision is new work; work for another revision, or that no frame asks for, is not used.
    cache.Ahead(picture, 2, plan(0xFFFFFFFF));
    cache.Ahead(other, 1, plan(0xFFFFFFFF));
    // No frame asks for the two pieces of work in all this time, so they have to be dropped.
    for (int frame = 0; frame < 700; ++frame) cache.EndFrame(std::size_t{1} << 30);
    cache.GetLater(picture, 3, plan(0xFF00FF00), [&] { ++failures; });
    cache.GetLater(other, 1, plan(0xFF00FF00), [&] { ++failures; });
    // One plan from the first frame, two started ahead in vain and two asked for now make 5. The
    // pixel of the two in vain must not show up among the writes.
    EXPECT_EQ(plans, 5);
    cache.Settle();
    recording.Play(renderer);
    // The log runs on from the first frame, so its first entry is the old write. Revision 3 of the
    // picture then lands at 0, 0 again, and the other picture beside it at 12.
    EXPECT_THAT(renderer.last->written,
                testing::ElementsAre(Written{0, 0, 12, 22, 0xFF0000FF}, Written{0, 0, 12, 22, 0xFF00FF00},
                                     Written{12, 0, 12, 22, 0xFF00FF00}));
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tricklet
