#include <gmock/gmock.h>

#include "drive/script/Player.h"
#include "engine/draw/Capture.h"
#include "platform/draw/Graphics.h"
#include "support/KeptScreen.h"

namespace tricklet::Drive {
namespace {

/// Plays the steps with the screen drawn after each step as the window draws it, only where it changed, and
/// each frame compared with the whole screen drawn afresh. Returns the share of the pixels drawn.
double DrawnInParts(const std::string& steps) {
    Graphics graphics;
    Session session(graphics, {});
    std::optional<KeptScreen> kept;
    int step = 0;
    session.afterStep = [&] {
        ++step;
        if (!kept) kept.emplace(0.5f);
        const Bitmap shown = kept->Draw();
        if (shown.pixels != Capture::Screen(0.5f).pixels) throw Error("the frames differ at step {}", step);
    };
    Player(session, Script::Parse(steps, "redraw")).Play();
    session.afterStep = nullptr;
    return double(kept->drawnPixels) / double(kept->pixels);
}

TEST(RedrawTest, ScreensThatBreatheLookTheSameDrawnOnlyWhereTheyChanged) {
    // The daily gift's pulsing cards, as it greets a new player.
    EXPECT_LT(DrawnInParts("launch\nwait 4"), 0.2);

    // A stuck player's pulsing hint button, and the reward bubble that comes, drains and goes.
    const double bubble = DrawnInParts(R"(
        param TipHighLight {"level": 3, "secs": 1}
        param AdBubbleConfig {"isOpen": true, "lvLimit": 6, "limitSec": 2, "appearSec": 3}
        open normal/39
        until reachable PlayPanel$BubbleBtn
        wait 4)");
    EXPECT_LT(bubble, 0.2);
}

/// Whether, once the steps have been played, the screen changes for the next seconds only as what breathes.
bool OnlyBreathes(const std::string& steps, float seconds) {
    Graphics graphics;
    Session session(graphics, {});
    Player(session, Script::Parse(steps, "breath")).Play();
    const std::uint64_t revision = Scene::I().Revision(), firm = Scene::I().FirmRevision();
    session.Wait(seconds);
    EXPECT_NE(Scene::I().Revision(), revision) << "nothing moved at all";
    return Scene::I().FirmRevision() == firm;
}

TEST(RedrawTest, TheGiftsCardsAndAStuckPlayersHintAndBubbleMerelyBreathe) {
    EXPECT_TRUE(OnlyBreathes("launch\nwait 2", 3)) << "the daily gift";
    EXPECT_TRUE(OnlyBreathes(R"(
        param TipHighLight {"level": 3, "secs": 1}
        param AdBubbleConfig {"isOpen": true, "lvLimit": 6, "limitSec": 2, "appearSec": 6}
        open normal/39
        until reachable PlayPanel$BubbleBtn
        wait 1)",
                             3))
        << "the hint button and the bubble";
}

}  // namespace
}  // namespace tricklet::Drive
