/*
 * Checks a recorder of drawing calls against a renderer and textures that only write down what
 * they are asked. Play sends a whole frame on, while PlayChanges compares it with what was shown
 * before, sends what reaches the changed parts and returns those parts. Playing uses a frame up,
 * so the tests record it again before they play it again. The expected rectangles follow from the
 * quads' places, widened by a pixel.
 */
#include <gmock/gmock.h>

#include "engine/draw/FrameRecording.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

/// Writes down what reaches the machine, in order.
struct Log {
    std::vector<std::string> calls;
};

class LoggedTexture final : public Texture {
public:
    LoggedTexture(Log& log, std::string name) : Texture(64, 64), log_(log), name_(std::move(name)) {}
    void Write(int x, int y, const Bitmap& bitmap) override {
        log_.calls.push_back(
            fmt::format("write {} at {},{} {}x{}", name_, x, y, bitmap.width, bitmap.height));
    }
    const std::string& Name() const { return name_; }

private:
    Log& log_;
    std::string name_;
};

class LoggedRenderer final : public Renderer {
public:
    explicit LoggedRenderer(Log& log) : log_(log) {}
    std::unique_ptr<Texture> CreateTexture(int, int) override { return nullptr; }
    std::unique_ptr<Texture> CreateTarget(int, int) override { return nullptr; }
    void SetTarget(Texture* target) override { log_.calls.push_back("target " + NameOf(target)); }
    void SetClip(const std::optional<PixelRect>& clip) override {
        log_.calls.push_back(
            clip ? fmt::format("clip {},{} {}x{}", clip->x, clip->y, clip->width, clip->height) : "no clip");
    }
    void Clear(Color) override { log_.calls.push_back("clear"); }
    void Draw(Texture* texture, std::span<const Vertex> vertices, Blend) override {
        log_.calls.push_back(fmt::format("draw {} with {}", NameOf(texture), vertices.size()));
    }
    void Read(Bitmap&) override {}

private:
    // The cast is unchecked: every texture that reaches this renderer must be a LoggedTexture.
    // Null reads as "screen", for a target and for a drawn texture alike.
    static std::string NameOf(Texture* texture) {
        return texture ? static_cast<LoggedTexture*>(texture)->Name() : "screen";
    }
    Log& log_;
};

TEST(FrameRecordingTest, PutsEveryPictureInPlaceBeforeTheFirstDrawAndForgetsTheFrame) {
    Log log;
    LoggedRenderer renderer(log);
    LoggedTexture page(log, "page"), layer(log, "layer");
    const std::vector<Renderer::Vertex> triangle(3), two(6);

    FrameRecording recording;
    recording.SetTarget(nullptr);
    recording.Clear({});
    recording.Draw(&page, triangle, Renderer::Blend::Over);
    // A picture rasterised halfway through the frame, onto the page that is already in use.
    recording.Write(page, 4, 8, Bitmap(2, 3));
    recording.SetTarget(&layer);
    // A draw without vertices is dropped and leaves no call in the log.
    recording.Draw(nullptr, {}, Renderer::Blend::Over);
    recording.Draw(&page, two, Renderer::Blend::KeepInside);
    recording.SetTarget(nullptr);
    recording.Draw(&layer, two, Renderer::Blend::Over);
    EXPECT_TRUE(log.calls.empty()) << "nothing reaches the machine before the frame is played";

    // The write was recorded after the first draw but must come ahead of even the first target, so
    // that each draw finds the page complete.
    recording.Play(renderer);
    EXPECT_THAT(log.calls,
                ElementsAre("write page at 4,8 2x3", "target screen", "clear", "draw page with 3",
                            "target layer", "draw page with 6", "target screen", "draw layer with 6"));

    log.calls.clear();
    recording.Play(renderer);
    EXPECT_TRUE(log.calls.empty()) << "a frame is played once";
}

/// Two triangles that cover `rect` of the target, showing the same part of a 64 by 64 texture.
std::vector<Renderer::Vertex> Quad(PixelRect rect) {
    // Dividing by 64 makes texel numbers equal to pixel numbers: a quad at 40,40 shows the texels
    // from 40,40 on. Moving a quad therefore changes its uv too.
    const auto at = [&](int x, int y) {
        return Renderer::Vertex{.position = {float(x), float(y)},
                                .uv = {x / 64.f, y / 64.f},
                                .r = 255,
                                .g = 255,
                                .b = 255,
                                .a = 255};
    };
    const int right = rect.x + rect.width, bottom = rect.y + rect.height;
    return {at(rect.x, rect.y), at(right, rect.y), at(right, bottom),
            at(rect.x, rect.y), at(right, bottom), at(rect.x, bottom)};
}

/// A 100 by 100 frame of three pictures from one page, the middle one where `x` and `y` say.
class ChangesTest : public testing::Test {
protected:
    // With x at 40 the quads cover 0 to 10, 40 to 50 and 90 to 100 both ways, so none touches
    // another and a change to one stays apart from the rest.
    void Record(int x, Texture* page = nullptr, int y = 40) {
        page = page ? page : &page_;
        recording.SetTarget(nullptr);
        recording.Clear({});
        recording.Draw(page, Quad({0, 0, 10, 10}), Renderer::Blend::Over);
        recording.Draw(page, Quad({x, y, 10, 10}), Renderer::Blend::Over);
        recording.Draw(page, Quad({90, 90, 10, 10}), Renderer::Blend::Over);
    }
    std::vector<PixelRect> Play() {
        // The log then holds the calls of this play alone, while `shown` carries over from play to
        // play as what the next frame is compared with.
        log.calls.clear();
        return recording.PlayChanges(renderer, {100, 100}, shown);
    }

    Log log;
    LoggedRenderer renderer{log};
    LoggedTexture page_{log, "page"};
    FrameRecording recording;
    FrameRecording::Shown shown;
};

TEST_F(ChangesTest, OnlyWhatMovedIsDrawnAgainWithWhateverReachesIt) {
    Record(40);
    EXPECT_THAT(Play(), ElementsAre(PixelRect{0, 0, 100, 100})) << "nothing was shown before";
    EXPECT_THAT(log.calls, ElementsAre("target screen", "clear", "draw page with 6", "draw page with 6",
                                       "draw page with 6"));

    Record(40);
    EXPECT_TRUE(Play().empty());
    EXPECT_TRUE(log.calls.empty()) << "an unchanged frame draws nothing";

    // Where it was and where it is, a pixel wider on each side, close enough to be one.
    Record(44);
    // 40 to 50 and 44 to 54, each a pixel wider, become 39 to 51 and 43 to 55. They overlap, so
    // one part runs from 39 to 55, 16 wide, and is 12 high.
    EXPECT_THAT(Play(), ElementsAre(PixelRect{39, 39, 16, 12}));
    EXPECT_THAT(log.calls,
                ElementsAre("target screen", "clip 39,39 16x12", "clear", "draw page with 6", "no clip"));

    // Far apart, each place has a part of its own, and the picture in the corner is drawn in neither.
    Record(4, nullptr, 80);
    // The old place comes first and is only cleared, since no picture is left there; the new one
    // is cleared and gets the moved picture.
    EXPECT_THAT(Play(), ElementsAre(PixelRect{43, 39, 12, 12}, PixelRect{3, 79, 12, 12}));
    EXPECT_THAT(log.calls, ElementsAre("target screen", "clip 43,39 12x12", "clear", "clip 3,79 12x12",
                                       "clear", "draw page with 6", "no clip"));
}

TEST_F(ChangesTest, PicturesRewrittenSinceAreDrawnAgainEvenByAFrameInAnotherTarget) {
    Record(40);
    Play();
    // A capture in between puts a new picture where the first one is.
    LoggedTexture capture(log, "capture");
    recording.SetTarget(&capture);
    // This frame goes to another target, yet the rewritten texels must be remembered until the
    // next PlayChanges, because the first picture shows them.
    recording.Write(page_, 0, 0, Bitmap(10, 10));
    recording.Play(renderer);

    Record(40);
    // 0 to 10 widened by a pixel is -1 to 11, and the edge of the frame cuts it to 0 to 11.
    EXPECT_THAT(Play(), ElementsAre(PixelRect{0, 0, 11, 11}));
    Record(40);
    EXPECT_TRUE(Play().empty());
    // The pictures take their texels from 0 to 10, 40 to 50 and 90 to 100, so a write from 30 to
    // 32 meets none of them.
    recording.Write(page_, 30, 30, Bitmap(2, 2));
    Record(40);
    EXPECT_TRUE(Play().empty()) << "no picture shows those texels";
}

TEST_F(ChangesTest, AFrameUnlikeTheLastOrMostlyNewIsDrawnWhole) {
    const std::vector<PixelRect> whole{{0, 0, 100, 100}};
    LoggedTexture other(log, "other"), layer(log, "layer");
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"another picture", [&] { Record(40, &other); }},
        {"one more draw",
         [&] {
             Record(40);
             recording.Draw(&page_, Quad({60, 60, 10, 10}), Renderer::Blend::Over);
         }},
        {"another target",
         [&] {
             recording.SetTarget(&other);
             recording.Clear({});
         }},
        {"much has changed",
         [&] {
             recording.SetTarget(nullptr);
             recording.Clear({});
             // This covers 8000 of the frame's 10000 pixels.
             recording.Draw(&page_, Quad({0, 0, 100, 80}), Renderer::Blend::Over);
         }},
        {"a layer shown elsewhere than it was drawn, which is never compared",
         [&] {
             Record(40);
             recording.SetTarget(&layer);
             recording.Clear({});
             recording.SetTarget(nullptr);
             auto shifted = Quad({0, 0, 100, 100});
             // The shift makes a screen pixel show another spot of the layer, so a change in the
             // layer does not appear at the same place on the screen.
             for (auto& vertex : shifted) vertex.uv.x += 0.1f;
             recording.Draw(&layer, shifted, Renderer::Blend::Over);
         }},
    };
    for (const auto& [name, record] : cases) {
        // Every case starts from the same shown frame, so the difference comes from its own record
        // alone.
        Record(40);
        Play();
        record();
        EXPECT_EQ(Play(), whole) << name;
        record();
        // The end of the name decides what is expected: a case whose name ends in "compared" must
        // be drawn again the second time, while the others must draw nothing. Renaming a case can
        // therefore change what it tests.
        const bool again = std::string_view(name).ends_with("compared");
        EXPECT_EQ(Play().empty(), !again) << name << ", the second time";
    }

    Record(40);
    shown.Forget();
    EXPECT_EQ(Play(), whole) << "forgotten";
}

TEST_F(ChangesTest, ALayerShownWhereItWasDrawnIsDrawnOnlyWhereItChanged) {
    LoggedTexture layer(log, "layer");
    const auto record = [&](int x) {
        Record(40);
        recording.SetTarget(&layer);
        recording.Clear({0, 0, 0, 0});
        recording.Draw(&page_, Quad({x, 70, 10, 10}), Renderer::Blend::Over);
        recording.SetTarget(nullptr);
        auto whole = Quad({0, 0, 100, 100});
        // Quad divides by 64; dividing by 100 instead lets the uv run from 0 to 1 across the
        // frame, so each point of the layer shows where it was drawn.
        for (auto& vertex : whole) vertex.uv = {vertex.position.x / 100, vertex.position.y / 100};
        recording.Draw(&layer, whole, Renderer::Blend::Over);
    };
    record(70);
    Play();
    record(72);
    // 70 to 80 and 72 to 82, widened, join into 69 to 83, 14 wide. The clip is set once and holds
    // for the layer and the screen alike, and the three page pictures, which lie outside it, are
    // left out.
    EXPECT_THAT(Play(), ElementsAre(PixelRect{69, 69, 14, 12}));
    EXPECT_THAT(log.calls, ElementsAre("target screen", "clip 69,69 14x12", "clear", "target layer", "clear",
                                       "draw page with 6", "target screen", "draw layer with 6", "no clip"));
}

}  // namespace
}  // namespace tricklet
