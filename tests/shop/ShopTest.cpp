/*
 * Boots the whole game beside its host and checks the shop's offers, ladder pop-ups and ladder
 * rows. Panels are opened through the panel manager and worked by taps, while single cells are
 * built straight from their templates onto the canvas. Time moves in two ways: Wait and Step run
 * the game, and phone.skipped shifts only the clock that deadlines are compared with.
 */
#include "app/config/ConfigManager.h"
#include "app/progress/ProfitManager.h"
#include "engine/assets/Template.h"
#include "shop/bubble/DailyBubble.h"
#include "shop/ladders/RankOption.h"
#include "shop/ladders/TaskCells.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using namespace std::chrono_literals;

/// What the flow scripts cannot reach: the shipped settings, and the screens that nothing opens.
class ShopTest : public TestGame {
protected:
    // The half second lets a panel that was just asked for come up. A failed ASSERT leaves only
    // this helper, so the test itself carries on.
    void Tap(std::string_view path) {
        Wait(0.5f);
        const Ref<Node> node = Scene::I().Canvas().Find(path);
        ASSERT_TRUE(node && node->IsActive()) << path;
        engine->Tap(node->Position());
    }
    static bool IsShown(std::string_view panel) {
        return Panels().Find(panel) && Panels().Find(panel)->IsShown();
    }
    static std::string TextOf(Ref<Component> cell, std::string_view name) {
        return cell->GetNode().Find(name)->Get<Text>()->PlainText();
    }
    template <class Cell>
    static Ref<Cell> Make(std::string_view address) {
        return Template::Load(address).Instantiate(&Scene::I().Canvas())->GetAllBelow<Cell>().at(0);
    }
};

TEST_F(ShopTest, TheShippedSettingsSwitchOnTheGiftPackAndTheBubble) {
    Boot();
    const auto& gifts = ConfigManager::I().GetCurrentAdGiftConfig();
    ASSERT_TRUE(gifts && gifts->pckPlusConfig.isOpen);
    // Has to stop the test when the map is empty, because the next line dereferences begin().
    ASSERT_FALSE(gifts->levelPckDetailPair.empty());
    EXPECT_TRUE(gifts->levelPckDetailPair.begin()->second.isGift) << "the first pack asks for nothing";
    const auto& bubble = ConfigManager::I().GetBubbleConfig();
    EXPECT_TRUE(bubble && bubble->isOpen && bubble->appearSec > 0);
}

TEST_F(ShopTest, AnOfferPaysUntilItsTimeIsUp) {
    Boot();
    Panels().ShowPanel("SpSaleOffPanel");
    EXPECT_FALSE(IsShown("SpSaleOffPanel"));

    Panels().ShowPanel("SpGiftGuidePanel", {SpSaleInfo{"sale", "50", phone.Now() + 30min}});
    Tap("SpGiftGuidePanel/return");
    // Goes past the 30-minute deadline while the panel is open. The button can still be tapped,
    // but the tap pays nothing.
    phone.skipped += 1h;
    Tap("SpSaleOffPanel/get");
    EXPECT_EQ(ProfitManager::I().Tips(), 0);
    Tap("SpSaleOffPanel/close");

    const auto bubble = Make<DailyBubble>("Shop/DailyBubble");
    // Now() already includes the skipped hour, so this offer has its full 30 minutes left.
    bubble->StartInit({"daily", "", phone.Now() + 30min});
    Tap("DailyBubble/bubble");
    Tap("SpSaleOffPanel/get");
    EXPECT_EQ(ProfitManager::I().Tips(), 10);
    phone.skipped += 1h;
    Step();
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(ShopTest, LadderPopUpsCarryOnExactlyOnce) {
    Boot();
    for (const auto& [panel, button] :
         {std::pair{"TaskPopPanel", "get"}, {"TaskPopPanel", "close"}, {"RankPopPanel", "ok"}}) {
        int calls = 0;
        Panels().ShowPanel(panel, {Callback<>(&Scene::I().Canvas(), [&] { ++calls; })});
        Tap(fmt::format("{}/{}", panel, button));
        // Leaves time for a second call to arrive, which a check straight after the tap would
        // miss.
        Wait(3);
        EXPECT_EQ(calls, 1) << panel << " " << button;
    }
    // The sum of all three rounds, as nothing is reset between them.
    EXPECT_EQ(ProfitManager::I().Tips(), 1);
}

TEST_F(ShopTest, LadderRowsShowTheWayToGo) {
    Store::I().SetInt("TallestCompletedLevel", 20);
    Boot();
    const auto task = Make<TaskOption>("Shop/ladders/TaskOption");
    task->InitTask(1);
    EXPECT_EQ(TextOf(task, "rate"), "Levels to go: 12");

    const auto rank = Make<RankOption>("Shop/ladders/RankOption");
    rank->Init(9, 1, false);
    EXPECT_EQ(TextOf(rank, "needed"), "Opens after level 185");
    // Fills the same cell again, so Init must write over what the first call left.
    rank->Init(1, 1, true);
    EXPECT_EQ(TextOf(rank, "rank"), "Curious chick");
}

}  // namespace

}  // namespace tricklet
