/*
 * Tests two small helpers for things that swing between two borders: the step that moves and turns
 * them, and the check whether a node lies between two others. The speed belongs to the caller and
 * is passed by reference, so its sign tells which way the next step will go.
 */
#include "levels/kit/ArcadePuzzle.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

class Swinging : public ::testing::Test {
protected:
    TestEngine engine;
    Ref<Node> root = TestEngine::Build(R"({"size": [1000, 1000], "children": [
        {"name": "low", "at": [-100, 0]}, {"name": "high", "at": [100, 0]}, {"name": "mover", "at": [0, 0]}
    ]})");
    Ref<Node> low = root->Find("low"), high = root->Find("high"), mover = root->Find("mover");
};

TEST_F(Swinging, TurnsOnlyAfterTheStepThatTookItPastABorder) {
    // Speed is per second, so dividing by the step length makes the arithmetic exact: the first
    // step goes from 0 to 100, right onto the border.
    float speed = 100 / Time::kStep;  // 100 a step
    SwingStep(mover, Axis::x, low, high, speed);
    EXPECT_FLOAT_EQ(mover->Position().x - low->Position().x, 200);  // on the border: no turn yet
    EXPECT_GT(speed, 0);
    SwingStep(mover, Axis::x, low, high, speed);  // one step past it
    EXPECT_LT(speed, 0);
    // The mover stands at 200, so four steps lead through 100, 0 and -100 to -200. Only the last
    // passes the low border, and it turns the speed positive again.
    for (int i = 0; i < 4; ++i) SwingStep(mover, Axis::x, low, high, speed);
    EXPECT_LT(mover->Position().x, low->Position().x);
    EXPECT_GT(speed, 0);
}

TEST_F(Swinging, AZoneHoldsBothOfItsEnds) {
    for (const Ref<Node>& end : {low, high}) {
        mover->SetPosition(end->Position());
        EXPECT_TRUE(Between(Axis::x, mover, low, high));
    }
    mover->SetPosition(high->Position() + Vec2{0.5f, 0});
    EXPECT_FALSE(Between(Axis::x, mover, low, high));
    // A zone without any width still holds the point it consists of.
    EXPECT_TRUE(Between(Axis::y, mover, mover, mover));
}

}  // namespace
}  // namespace tricklet
