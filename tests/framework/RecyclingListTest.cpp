#include "framework/list/RecycleScrollRect.h"
#include "support/TestEngine.h"

namespace tricklet::Kestrel {
namespace {

class NumberCell : public IItemEntity {
public:
    void ItemShow(const Args& datas) override { number = datas.Get<int>(0); }
    int number = 0;
};
TRICKLET_COMPONENT(NumberCell);

/// A window of 1000 by 500 in the middle of the screen.
class RecyclingListTest : public testing::Test, public ItemManager {
protected:
    Template CellTemplate() const override { return Template::Parse(R"({"NumberCell": {}})", "cell.prefab"); }
    std::array<Ref<Node>, 2> Anchors() const override { return {root->Find("first"), root->Find("last")}; }
    Args GetEntityParams(int index) override { return {index}; }

    Ref<IItemEntity> Cell(int index) const { return list->EntityPair().at(index); }

    TestEngine game;
    Ref<Node> root =
        game.Build(R"({"size": [1000, 500], "RecycleScrollRect": {"content": "content"}, "children": [
        {"name": "first", "anchor": "top-left"}, {"name": "last", "anchor": "bottom-right"},
        {"name": "content", "anchor": "top-left", "pivot": "top-left", "size": [1000, 500]}]})");
    Ref<RecycleScrollRect> list = root->Get<RecycleScrollRect>();
};

TEST_F(RecyclingListTest, AThousandEntriesNeedAHandfulOfCells) {
    list->Init(*this, {.count = 1000, .layout = ItemLayout::Vertical, .cellSize = {1000, 100}});
    for (int step = 1; step <= 200; ++step) {
        list->SetVerticalPosition(1 - static_cast<float>(step) / 200);
        game.Step();
    }
    EXPECT_LE(root->GetAllBelow<NumberCell>().size(), 7);
    EXPECT_EQ(Cell(999).As<NumberCell>()->number, 999);
    EXPECT_NEAR(Cell(999)->Position().y, 960 - 200, 0.1f);

    list->FocusItem(500);
    EXPECT_NEAR(Cell(500)->Position().y, 960 + 50, 0.1f);
}

TEST_F(RecyclingListTest, AGridIsCentredAndHasAtLeastOneColumn) {
    list->Init(*this, {.count = 10, .layout = ItemLayout::Grid, .cellSize = {300, 50}, .spacing = {20, 20}});
    EXPECT_EQ(list->Column(), 3);
    EXPECT_EQ(list->Row(), 4);
    EXPECT_EQ(list->Content()->Size().y, 500);
    EXPECT_EQ(Cell(4)->itemData.Pos, (Vec2{500, -95}));

    list->Init(*this, {.count = 10, .layout = ItemLayout::Grid, .cellSize = {1200, 50}});
    EXPECT_EQ(list->Column(), 3) << "the same count changes nothing";
    list->Init(*this, {.count = 2, .layout = ItemLayout::Grid, .cellSize = {1200, 50}});
    EXPECT_EQ(list->Column(), 1);
    EXPECT_EQ(list->EntityPair().size(), 2);
}

TEST_F(RecyclingListTest, ARowScrollsSideways) {
    list->Init(*this, {.count = 50, .layout = ItemLayout::Horizontal, .cellSize = {300, 100}});
    EXPECT_EQ(list->EntityPair().size(), 4);
    game.Drag({900, 960}, {200, 960});
    EXPECT_FALSE(list->EntityPair().contains(0));
    list->FocusItem(20);
    EXPECT_NEAR(Cell(20)->Position().x, 540, 0.1f);
}

TEST_F(RecyclingListTest, AFlickThrowsAtTwiceTheSpeedOfItsLastStroke) {
    list->Init(*this, {.count = 1000, .layout = ItemLayout::Vertical, .cellSize = {1000, 100}});
    list->FocusItem(500);
    game.Down({540, 1000});
    for (int i = 1; i <= 10; ++i) game.Move({540, 1000 - 25.f * i});
    for (int i = 1; i <= 20; ++i) game.Move({540, 750 + 20.f * i});
    game.Up();
    EXPECT_NEAR(list->Velocity().y, 2 * 20 * 60, 250);
}

}  // namespace
}  // namespace tricklet::Kestrel
