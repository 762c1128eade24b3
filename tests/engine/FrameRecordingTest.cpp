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
    LoggedTexture(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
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
    void Clear(Color) override { log_.calls.push_back("clear"); }
    void Draw(Texture* texture, std::span<const Vertex> vertices, Blend) override {
        log_.calls.push_back(fmt::format("draw {} with {}", NameOf(texture), vertices.size()));
    }
    void Read(Bitmap&) override {}

private:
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
    recording.Draw(nullptr, {}, Renderer::Blend::Over);
    recording.Draw(&page, two, Renderer::Blend::KeepInside);
    recording.SetTarget(nullptr);
    recording.Draw(&layer, two, Renderer::Blend::Over);
    EXPECT_TRUE(log.calls.empty()) << "nothing reaches the machine before the frame is played";

    recording.Play(renderer);
    EXPECT_THAT(log.calls,
                ElementsAre("write page at 4,8 2x3", "target screen", "clear", "draw page with 3",
                            "target layer", "draw page with 6", "target screen", "draw layer with 6"));

    log.calls.clear();
    recording.Play(renderer);
    EXPECT_TRUE(log.calls.empty()) << "a frame is played once";
}

}  // namespace
}  // namespace tricklet
