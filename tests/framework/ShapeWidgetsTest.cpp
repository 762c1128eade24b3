#include "framework/widgets/HollowOutImage.h"
#include "framework/widgets/LayoutControllers.h"
#include "framework/widgets/UVImage.h"
#include "support/TestEngine.h"

namespace tricklet::Kestrel {
namespace {

/// Overlapping triangles would count twice.
float AreaOf(const HollowOutImage& image) {
    Mesh mesh;
    image.BuildMesh(mesh);
    float area = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]].position; };
        area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST(HollowOut, TheFrameAndTheHoleMakeUpTheRectangle) {
    const TestEngine game;
    constexpr float kDisc = std::numbers::pi_v<float> * 100 * 100;
    const std::pair<std::string, float> holes[] = {
        {R"("radius": 100, "origin": [200, -50])", kDisc},
        {R"("radius": 100, "cornerSize": [-5, 10])", kDisc + 200 * 20},
        {R"("radius": 100, "precision": 0)", 200 * 100},
        {R"("HollowCircle": false, "size": [100, 50])", 100 * 50},
    };
    for (const auto& [fields, area] : holes) {
        const auto image =
            game.Build(R"({"size": [1000, 600], "scale": 2, "HollowOutImage": {)" + fields + "}}")
                ->Get<HollowOutImage>();
        EXPECT_NEAR(AreaOf(*image), 1000 * 600 - area, 30) << fields;
        image->Reverse = true;
        EXPECT_NEAR(AreaOf(*image), area, 30) << fields;
    }
}

TEST(HollowOut, TheHoleOpensAndOnlyItsTargetLetsTapsThrough) {
    TestEngine game;
    const auto below = game.Build(R"({"size": 200, "hit": true})");
    const auto image = game.Build(R"({"stretch": true, "HollowOutImage": {}})")->Get<HollowOutImage>();
    EXPECT_EQ(Raycast(below->Position()).at(0), image);

    int calls = 0;
    image->SetTarget({}, 0, 500, 0.5f, below, {&game, [&] { ++calls; }});
    EXPECT_EQ(image->radius, 0);
    game.Wait(0.6f);
    EXPECT_EQ(image->radius, 500);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Raycast(below->Position()).at(0), below);
    EXPECT_EQ(Raycast(below->Position() + Vec2{150, 0}).at(0), image);
}

TEST(ScrollingImage, ScrollsUnlessItIsSliced) {
    TestEngine game;
    const auto simple = game.Build(R"({"UVImage": {"uSpeed": 0.5}})")->Get<UVImage>();
    const auto sliced = game.Build(R"({"UVImage": {"uSpeed": 0.5, "slice": 10}})")->Get<UVImage>();
    game.Wait(2.5f);
    EXPECT_NEAR(simple->Offset().x, 0.25f, 0.01f);
    EXPECT_EQ(sliced->Offset(), Vec2());
}

TEST(LayoutRoots, AColumnHoldsItsChildren) {
    const TestEngine game;
    const auto root = game.Build(R"({"VerticalLayout": {"spacing": 10, "padding": [0, 30, 0, 20]},
        "VerticalLayoutController": {}, "children": [{"size": 100}, {"size": 200, "active": false}]})")
                          ->Get<GridLayoutRoot>();
    EXPECT_EQ(root->RepaireWidthHeightWithActive().y, 150);
    EXPECT_EQ(root->RepaireWidthHeight(40, -1, true).y, 410);
    EXPECT_EQ(root->Size().y, 410);
    root->RepaireWidthHeight(40, 500, true);
    EXPECT_EQ(root->Size().y, 500);
}

TEST(LayoutRoots, AGridSpansTheCanvasWithAtLeastOneColumn) {
    const TestEngine game;
    const auto root = game.Build(R"({"GridLayout": {"spacing": 20}, "GridLayoutController": {}})");
    for (int i = 0; i < 12; ++i) root->CreateChild("cell");
    EXPECT_EQ(root->Get<GridLayoutController>()->RepairSize({200, 100}), (Vec2{5, 3}));
    EXPECT_EQ(root->Size(), (Vec2{1080, 340}));
    EXPECT_EQ(root->Get<GridLayoutController>()->RepairSize({2000, 100}), (Vec2{1, 12}));
}

}  // namespace
}  // namespace tricklet::Kestrel
