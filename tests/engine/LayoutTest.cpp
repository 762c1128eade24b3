/*
 * Builds small node trees from JSON, lets a step lay them out and compares the resulting
 * rectangles. Boxes turns a group's children into text measured from its top left corner, so y
 * grows downwards in the expected values. The later tests cover when a layout is redone, and
 * Layouts::Rebuild, which works without a step.
 */
#include "engine/draw/Graphic.h"
#include "engine/input/Pointer.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

/// Wraps like a text: 600 wide on one line, 50 high a line.
class Paragraph : public Graphic {
public:
    float PreferredWidth() const override { return 600; }
    // Whole lines only: a width of 200 gives 3 lines and 150, a width of 250 also gives 3.
    float PreferredHeight(float width) const override { return std::ceil(600 / width) * 50; }
    void Draw(Painter&) const override {}
};
TRICKLET_COMPONENT_AS(Paragraph, "Test.Paragraph");

/// "left,top widthxheight" of each shown child, from the group's top left corner.
std::string Boxes(Ref<Node> group) {
    // Hidden children are left out, as a group gives them no room.
    std::string boxes;
    const Rect outer = group->WorldBounds();
    for (const Ref<Node>& child : group->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect box = child->WorldBounds();
        boxes += fmt::format("{}{:g},{:g} {:g}x{:g}", boxes.empty() ? "" : " | ", box.min.x - outer.min.x,
                             outer.max.y - box.max.y, box.Size().x, box.Size().y);
    }
    return boxes;
}

// The free space decides most of the numbers. With spacing 20 the row is 100 + 20 + 200 = 320 wide
// and starts at (400 - 320) / 2 = 40. Expanding shares the spare 100 equally, making cells of 150
// and 250. With spacing 250 only 150 is left for 300 of children, so controlled widths are halved
// to 50 and 100. Two grid cells of 190 fit with spacing 20, exactly 400, but not with 30, so the
// second one wraps.
TEST(Layout, GroupsPlaceTheirChildren) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("HorizontalLayout": 20)", "40,125 100x50 | 160,100 200x100"},
        {R"("HorizontalLayout": {"align": "top-left", "padding": [5, 0, 0, 10]})",
         "5,10 100x50 | 105,10 200x100"},
        {R"("HorizontalLayout": {"align": "bottom-right", "reverse": true})",
         "300,250 100x50 | 100,200 200x100"},
        {R"("HorizontalLayout": {"expand": "both"})", "25,125 100x50 | 175,100 200x100"},
        {R"("HorizontalLayout": {"expand": "both", "control": "both"})", "0,0 150x300 | 150,0 250x300"},
        {R"("HorizontalLayout": {"control": "width", "spacing": 250})", "0,125 50x50 | 300,100 100x100"},
        {R"("VerticalLayout": {"align": "top", "spacing": 10})", "150,0 100x50 | 100,60 200x100"},
        {R"("VerticalLayout": {"control": "width", "expand": "width", "padding": 20})",
         "20,75 360x50 | 20,125 360x100"},
        {R"("GridLayout": {"cell": [190, 80], "spacing": 20, "align": "top-left"})",
         "0,0 190x80 | 210,0 190x80"},
        {R"("GridLayout": {"cell": [190, 80], "spacing": 30, "align": "top-left"})",
         "0,0 190x80 | 0,110 190x80"},
        {R"("GridLayout": {"cell": 100, "columns": 3, "reverse": true})",
         "200,100 100x100 | 100,100 100x100"},
    };
    TestEngine engine;
    for (const auto& [group, boxes] : cases) {
        // The children's odd pivot and anchor, and the hidden one between them, must make no
        // difference to the boxes.
        const Ref<Node> node =
            engine.Build(R"({"size": [400, 300], "pivot": [0, 1], )" + group + R"(, "children": [
            {"size": [100, 50], "pivot": [1, 0]}, {"active": false}, {"size": [200, 100], "anchor": "top"}]})");
        engine.Step();
        EXPECT_EQ(Boxes(node), boxes) << group;
    }
}

// The ignored child keeps its own place, 100 square in the middle of the row. The flexible one
// asks for nothing and gets what the first leaves: 400 - 60 = 340.
TEST(Layout, ElementsOverrideWhatTheirNodesAskFor) {
    TestEngine engine;
    const Ref<Node> row =
        engine.Build(R"({"size": [400, 100], "HorizontalLayout": {"control": "both"}, "children": [
        {"LayoutElement": {"width": 60, "height": 20}},
        {"LayoutElement": {"ignore": true}},
        {"LayoutElement": {"width": 0, "flexible": true}}]})");
    engine.Step();
    EXPECT_EQ(Boxes(row), "0,40 60x20 | 150,0 100x100 | 60,0 340x100");
}

// Widths have to be settled before heights, since the paragraph's height depends on its width. At
// 320 the padding leaves 300, so 2 lines or 100 high, and the outer node becomes 10 + 100 + 30 +
// 10 = 150.
TEST(Layout, NestedFittersSettleInOneStepAndFollowTheWidth) {
    TestEngine engine;
    const Ref<Node> card = engine.Build(R"({"size": [320, 10], "children": [
        {"name": "outer", "anchorMin": [0, 1], "anchorMax": [1, 1], "size": 0, "SizeFitter": "height",
         "VerticalLayout": {"control": "width", "expand": "width", "padding": 10}, "children": [
            {"SizeFitter": "both", "VerticalLayout": {"control": "both"}, "children": [{"Test.Paragraph": {}}]},
            {"size": 30}]}]})");
    engine.Step();
    EXPECT_EQ(Boxes(card->Find("outer")), "10,10 300x100 | 10,110 300x30");
    EXPECT_EQ(card->Find("outer")->Size().y, 150);

    // Now 200 is left for the text, which takes 3 lines or 150, so the outer node grows to 200.
    card->SetWidth(220);
    engine.Step();
    EXPECT_EQ(card->Find("outer")->Size().y, 200);
    // The step must leave nothing to lay out, or the fitters would go on triggering each other.
    EXPECT_FALSE(Scene::I().Canvas().TakeLayoutInvalidation());
}

TEST(Layout, RebuildsOnlyWhenSomethingThatCountsHasChanged) {
    TestEngine engine;
    const Ref<Node> row =
        engine.Build(R"({"HorizontalLayout": {}, "children": [{"hit": true}, {"hit": true}]})");
    const Ref<Node> first = row->Child(0), second = row->Child(1);
    // Unplaced, both children would lie on the middle and end at 50. Once laid out, the second
    // covers 0 to 100.
    EXPECT_EQ(Raycast(row->Position() + Vec2{90, 0}), std::vector{second}) << "a raycast lays out first";

    first->SetAnchoredPosition({0, 300});
    // A change elsewhere in the canvas must not make this row lay out again, which would pull the
    // child back.
    engine.Build("{}");
    engine.Step();
    EXPECT_EQ(first->AnchoredPosition(), (Vec2{0, 300})) << "a dragged child stays where it is put";

    row->Get<LayoutGroup>()->SetEnabled(false);
    second->Destroy();
    engine.Step();
    EXPECT_EQ(first->AnchoredPosition(), (Vec2{0, 300}));
    row->Get<LayoutGroup>()->SetEnabled(true);
    engine.Step();
    // The child that is left is centred alone, so it returns to zero.
    EXPECT_EQ(first->AnchoredPosition(), Vec2{});

    row->SetActive(false);
    row->CreateChild("late");
    engine.Step();
    row->SetActive(true);
    engine.Step();
    EXPECT_EQ(first->AnchoredPosition().x, -50) << "what changed while it was hidden is not forgotten";
}

// Inside the padding 240 is left, enough for two cells of 100 with a gap of 10 but not for three.
// Three children therefore take two rows: 5 + 100 + 10 + 100 + 5 = 220.
TEST(Layout, RebuildWorksAtOnceEvenOnAHiddenNode) {
    TestEngine engine;
    const Ref<Node> grid = engine.Build(R"({"active": false, "size": [250, 0], "SizeFitter": "height",
        "GridLayout": {"spacing": 10, "padding": 5}, "children": [{}, {}, {}]})");
    Layouts::Rebuild(grid);
    EXPECT_EQ(grid->Size(), (Vec2{250, 220}));
}

}  // namespace
}  // namespace tricklet
