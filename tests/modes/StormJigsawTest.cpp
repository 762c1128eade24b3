#include "engine/draw/Image.h"
#include "modes/ModeFixture.h"
#include "modes/storm/JigsawGame.h"

namespace tricklet::Storm {
namespace {

/// The carrot's place in the order.
constexpr int kCarrot = 5;
constexpr const char* kFolder = "Assets/Storm/Textures/game/lv12";

/// The carrot level, with pieces of our own: a square "a" and a narrow "b" make the picture.
class StormJigsaw : public Modes::ModeFixture {
protected:
    void Pieces(std::string_view config) {
        engine->AddContent(fmt::format("{}/config.json", kFolder), config);
        engine->AddContent(fmt::format("{}/atlas/a.svg", kFolder), Picture(200, 200, "#FF6723"));
        engine->AddContent(fmt::format("{}/atlas/b.svg", kFolder), Picture(80, 200, "#00D26A"));
    }

    static std::string Picture(int width, int height, std::string_view colour) {
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
            R"(<rect width="{0}" height="{1}" fill="{2}"/></svg>)",
            width, height, colour);
    }

    void Open() {
        if (!mode) {
            Store::I().SetInt("vm_storm_cur_level", kCarrot);
            Enter(3, Modes::StormConfig());
        }
        Play(kCarrot);
        Step(3);
    }

    Ref<Node> Pile() const { return list->Find("pile"); }
    Ref<Node> Frame() const { return list->Find("frame"); }

    /// Drags the pile's first piece of that name into the frame, that far from its middle.
    void IntoFrame(std::string_view name, Vec2 offset) {
        const Ref<Node> piece = Pile()->Find(name);
        engine->Drag(piece->Position(), Frame()->Position() + offset);
        Wait(0.5f);
    }

    /// The pieces fly together for 2.7 s, and the tick takes 1.3 s more.
    bool Solved() {
        Wait(4.5f);
        return mode->playScreen->IsWon();
    }
};

constexpr const char* kTwoOfOne = R"({"dst": [{"name": "a", "dx": 540, "dy": 860, "angle": 30},
                                              {"name": "b", "dx": 540, "dy": 1060}],
                                      "src": [{"name": "a", "dx": 300, "dy": 900, "angle": 10},
                                              {"name": "a", "dx": 540, "dy": 900, "angle": -20},
                                              {"name": "b", "dx": 780, "dy": 900, "angle": 5}]})";

// Two of one piece are not the picture: they stand for one, and the other is still missing.
TEST_F(StormJigsaw, EachPieceOfThePictureCountsOnce) {
    Pieces(kTwoOfOne);
    Open();
    IntoFrame("a", {0, 100});
    IntoFrame("a", {0, -100});
    EXPECT_FALSE(Solved());
    EXPECT_TRUE(mode->playScreen->IsPlaying());

    // One "a" back to the pile, and "b" in: the heights don't matter, only that they stand in one column.
    engine->Drag(Frame()->Child(1)->Position(), Pile()->Position());
    Wait(0.5f);
    IntoFrame("b", {40, -250});
    EXPECT_TRUE(Solved());
}

TEST_F(StormJigsaw, PiecesFarApartAcrossAreNoColumn) {
    Pieces(kTwoOfOne);
    Open();
    const float third = Frame()->WorldBounds().Size().x / 3;
    IntoFrame("a", {-third / 2 - 2, 0});
    IntoFrame("b", {third / 2 + 2, 0});
    EXPECT_FALSE(Solved());
}

// The merged picture stands as the hint shows it, whatever angles the pieces lay at in the pile; a narrow
// piece is still wide enough to pick up, and shows its own picture.
TEST_F(StormJigsaw, TheMergedPictureEndsAtThePreviewsAngles) {
    Pieces(
        R"({"dst": [{"name": "a", "dx": 540, "dy": 860, "angle": 30}, {"name": "b", "dx": 540, "dy": 1060}],
               "src": [{"name": "b", "dx": 300, "dy": 900, "angle": -25}, {"name": "a", "dx": 780, "dy": 900, "angle": 10}]})");
    Open();
    const Ref<Node> narrow = Pile()->Find("b");
    EXPECT_EQ(narrow->Size(), (Vec2{120, 200}));
    EXPECT_EQ(narrow->Find("sprite")->Size(), (Vec2{80, 200}));
    EXPECT_FALSE(Pile()->Find("a")->Find("sprite"));

    IntoFrame("b", {0, -100});
    IntoFrame("a", {0, 100});
    ASSERT_TRUE(Solved());
    const Ref<Node> picture = list->Find("picture");
    const Ref<Node> preview = list->Find("preview");
    for (const char* name : {"a", "b"}) {
        const float turned = std::fmod(picture->Find(name)->WorldRotation() + 720, 360.f);
        EXPECT_NEAR(turned, preview->Find(name)->Rotation(), 0.01f) << name;
        EXPECT_NEAR(Distance(picture->Find(name)->Position(), preview->Find(name)->Position()), 0, 0.5f)
            << name;
    }
}

TEST_F(StormJigsaw, TheHintShowsThePictureFaintlyOnce) {
    Pieces(kTwoOfOne);
    Open();
    const Ref<Node> preview = list->Find("preview");
    EXPECT_FALSE(preview->IsActiveSelf());
    PressAndWait("hintBtn");
    EXPECT_TRUE(preview->IsActiveSelf());
    EXPECT_NEAR(preview->Opacity(), 60.f / 255, 0.001f);
    PressAndWait("hintBtn");
    EXPECT_NEAR(preview->Opacity(), 60.f / 255, 0.001f);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(mode->link.GetHits(), 2);
}

// A level whose pieces can't be read says which file is at fault, and can still be left.
TEST_F(StormJigsaw, BrokenPiecesAreReportedAndTheLevelCanBeLeft) {
    const std::pair<const char*, const char*> cases[] = {
        {"config.json", "{\"dst\": [{\"name\": \"a\""},
        {"config.json", R"({"dst": [{"name": "a", "dx": "left"}]})"},
        {"atlas/a.svg", ""},
    };
    for (const auto& [file, bytes] : cases) {
        Pieces(kTwoOfOne);
        engine->AddContent(fmt::format("{}/{}", kFolder, file), bytes);
        Open();
        const std::vector<std::string> errors = engine->TakeErrors();
        ASSERT_FALSE(errors.empty()) << file;
        EXPECT_NE(errors.front().find(kFolder), std::string::npos) << errors.front();
        PressAndWait("listBtn");
        EXPECT_FALSE(mode->playScreen) << file;
        EXPECT_TRUE(engine->TakeErrors().empty()) << file;
    }
}

TEST(StormJigsawConfig, ReadsWhatIsThereAndLeavesTheRestEmpty) {
    const GameConfig config(
        R"({"width": 1080, "src": [{"name": "x", "dx": 10.5, "angle": -3, "extra": 1}, {}]})");
    EXPECT_EQ(config.width, 1080);
    EXPECT_EQ(config.height, 0);
    EXPECT_TRUE(config.dst.empty());
    ASSERT_EQ(config.src.size(), 2u);
    EXPECT_EQ(config.src[0].name, "x");
    EXPECT_EQ(config.src[0].dx, 10.5f);
    EXPECT_EQ(config.src[0].angle, -3);
    EXPECT_EQ(config.src[1].name, "");
    for (const char* broken : {"[]", "{\"src\": 3}", "{\"width\": \"wide\"}", "nope"})
        EXPECT_THROW(GameConfig{broken}, std::exception) << broken;
}

}  // namespace
}  // namespace tricklet::Storm
