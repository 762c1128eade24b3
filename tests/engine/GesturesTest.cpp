/*
 * Drives two pieces with simulated fingers and compares what their Gestures components report with
 * an expected text. The signals write the piece's name and one number into shared strings, so one
 * comparison shows which piece was told, in what order and how far the finger had gone.
 */
#include "engine/input/Gestures.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

/// Two pieces, 100 square: "a" at (300, 960) and "b" at (800, 960).
class GesturesTest : public testing::Test, public TestEngine {
protected:
    Ref<Gestures> Piece(const std::string& name, float x) {
        const Ref<Node> node = Scene::I().Canvas().CreateChild(name);
        node->SetPosition({x, 960});
        const Ref<Gestures> piece = node->Add<Gestures>();
        // Copies the name, because Piece gets a temporary string and the callbacks live on after
        // it returns.
        const auto note = [this, name](const char* what, float value) {
            log += fmt::format("{} {} {:g}; ", name, what, value);
        };
        piece->onStart.Connect(this, [note](const Gesture& g) { note("start", g.position.x); });
        piece->onMove.Connect(this, [note](const Gesture& g) { note("move", g.delta.x); });
        piece->onEnd.Connect(this,
                             [note](const Gesture& g) { note("end", g.position.x - g.startPosition.x); });
        piece->onPinch.Connect(this, [this, name](const Gesture& g) {
            pinches += fmt::format("{} {:g}; ", name, g.twoFingerDistance);
        });
        return piece;
    }

    std::string log, pinches;
    const Ref<Gestures> a = Piece("a", 300), b = Piece("b", 800);
};

// Finger 0 ends at 790, which is over b, yet a still hears it: 790 - 300 = 490.
TEST_F(GesturesTest, EachFingerWorksTheNodeThatItWentDownOn) {
    Down({300, 960}, 0);
    Down({800, 960}, 1);
    Move({801, 960}, 1);
    Move({790, 960}, 0);
    Up(0);
    Move({805, 960}, 1);
    Up(1);
    EXPECT_EQ(log, "a start 300; b start 800; b move 1; a move 490; a end 490; b move 4; b end 5; ");
}

// The move to 310 is silent but still counts as the last position, so 313 gives 3 and not 13.
// Hiding drops the gesture for good: showing the piece again brings back neither moves nor an end.
TEST_F(GesturesTest, ASecondFingerOrHidingSilencesMoves) {
    a->SetSingleFinger(true);
    Down({300, 960}, 0);
    Down({10, 10}, 1);
    Move({310, 960}, 0);
    Up(1);
    Move({313, 960}, 0);
    a->SetActive(false);
    a->SetActive(true);
    Move({400, 960}, 0);
    Up(0);
    EXPECT_EQ(log, "a start 300; a move 3; ");
}

// A piece needs only one of the two fingers, whichever it is: 500 + 50 - 300 = 250. Once finger 0
// is up, the last move reports nothing.
TEST_F(GesturesTest, APinchGoesToTheNodeHeldAndNotToOneBetweenTheFingers) {
    const auto spread = [this](float left, float right) {
        Down({left, 960}, 0);
        Down({right, 960}, 1);
        Move({right + 50, 960}, 1);
        Step();
        Up(0);
        Move({right + 90, 960}, 1);
        Up(1);
        // Empties the text too, so that each spread is judged alone.
        return std::exchange(pinches, {});
    };
    EXPECT_EQ(spread(300, 500), "a 250; ");
    EXPECT_EQ(spread(600, 800), "b 250; ");
    // Fingers on either side of a node, and fingers on none.
    EXPECT_EQ(spread(700, 900), "");
    EXPECT_EQ(spread(400, 600), "");
}

}  // namespace
}  // namespace tricklet
