/*
 * Runs the physics on nodes built from JSON and checks what colliders report, where bodies end up
 * and what casts find. The fixture's Listen connects a collider's signals to one list of short
 * notes, and NewsAfter lets time pass and then hands over that list. Build puts nodes on the
 * canvas and BuildWorld puts them in the world, and the two do not touch each other.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test, public TestEngine {
protected:
    static Ref<Node> BuildWorld(std::string_view json) {
        return Template::Parse(json, "test.prefab").Instantiate(&Scene::I().World());
    }
    // The sign tells the kind of news: + for a trigger entered, - for one left, ! for a collision.
    void Listen(Ref<Node> node) {
        const Ref<Collider> collider = node->Get<Collider>();
        collider->onTriggerEnter.Connect(this,
                                         [this](Ref<Node> other) { news_.push_back("+" + other->Name()); });
        collider->onTriggerExit.Connect(this,
                                        [this](Ref<Node> other) { news_.push_back("-" + other->Name()); });
        collider->onCollisionEnter.Connect(this,
                                           [this](Ref<Node> other) { news_.push_back("!" + other->Name()); });
    }
    std::vector<std::string> NewsAfter(float seconds) {
        Wait(seconds);
        // Leaves the list empty, so each call returns only what is new since the last one.
        return std::exchange(news_, {});
    }

private:
    std::vector<std::string> news_;
};

// The two canvas colliders have no Body and are not marked as triggers, yet they report each
// other. The world's 9000 wide trigger stays out of the news because it is not on the canvas.
TEST_F(PhysicsTest, TriggersFollowTheirNodesAndEndWithThem) {
    const Ref<Node> piece = Build(R"({"BoxCollider": {}})");
    const Ref<Node> bar = Build(R"({"name": "bar", "at": [0, 200], "size": [20, 400], "BoxCollider": {}})");
    BuildWorld(R"({"name": "elsewhere", "size": 9000, "BoxCollider": {"trigger": true}})");
    Listen(piece);
    EXPECT_THAT(NewsAfter(0.1f), ElementsAre("+bar"));

    // Each change starts from the state the last one left, so their order matters. Turned, the bar
    // covers only y 190 to 210, out of reach of the piece's 50, and a scale of -4 extends that
    // reach to 200. At scale 0 the piece has no extent but still touches the bar when put on its
    // middle.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { bar->SetRotation(90); }, "-bar"},    {[&] { piece->SetScale(-4); }, "+bar"},
        {[&] { bar->SetActive(false); }, "-bar"},   {[&] { bar->SetActive(true); }, "+bar"},
        {[&] { piece->SetActive(false); }, "-bar"}, {[&] { piece->SetActive(true); }, "+bar"},
        {[&] { piece->SetScale(0); }, "-bar"},      {[&] { piece->SetPosition(bar->Position()); }, "+bar"},
        {[&] { bar->Destroy(); }, "-bar"}};
    for (const auto& [change, news] : changes) {
        change();
        EXPECT_THAT(NewsAfter(0.1f), ElementsAre(news));
    }
}

// The hollow is 120 wide and the ball has a radius of 50, so it has 10 to spare on each side and
// below: at 11 it overlaps. At (130, 130) it is about 57 from the corner (90, 90) and so free,
// although the bounding boxes overlap.
TEST_F(PhysicsTest, AConcaveOutlineLeavesItsHollowFree) {
    const Ref<Node> cup = Build(R"({"name": "cup", "PolygonCollider": {"points":
        [[-90, 90], [-60, 90], [-60, -60], [60, -60], [60, 90], [90, 90], [90, -90], [0, -90], [-90, -90]]}})");
    const Ref<Collider> ball = Build(R"({"CircleCollider": {}})")->Get<Collider>();
    for (const auto& [at, overlaps] :
         {std::pair(Vec2{0, 0}, false), {{11, 0}, true}, {{0, -11}, true}, {{130, 130}, false}}) {
        ball->SetAnchoredPosition(at);
        EXPECT_EQ(ball->Overlaps(*cup->Get<Collider>()), overlaps) << at.x << " " << at.y;
    }
    // The edges from (0, 0) to (9, 9) and from (9, 0) to (0, 9) cross, and such an outline is
    // refused.
    EXPECT_THROW(Build(R"({"PolygonCollider": {"points": [[0, 0], [9, 9], [9, 0], [0, 9]]}})"), Error);
}

// The scale of 0.5 halves places and sizes: the crate is 1 square and starts at 5, the floor's top
// is at 0, so the crate comes to rest with its middle at 0.5.
TEST_F(PhysicsTest, ABodyFallsThroughTriggersLandsOnceAndComesToRest) {
    const Ref<Node> scene = BuildWorld(R"({"scale": 0.5, "children": [
        {"name": "crate", "at": [0, 10], "size": 2, "Body": {"fixedRotation": true}, "BoxCollider": {}},
        {"name": "coin", "at": [0, 5], "size": 1, "CircleCollider": {"trigger": true}},
        {"name": "floor", "at": [0, -1], "size": [20, 2], "BoxCollider": {}}]})");
    const Ref<Node> crate = scene->Find("crate");
    Listen(crate);
    EXPECT_THAT(NewsAfter(3), ElementsAre("+coin", "-coin", "!floor"));
    EXPECT_NEAR(crate->Position().y, 0.5, 0.02);
    // A body at rest must not touch its node any more, or the scene would count as changed in
    // every step.
    const auto revision = Scene::I().Revision();
    Wait(1);
    EXPECT_EQ(Scene::I().Revision(), revision);

    crate->SetScale({-1.5f, 1});
    EXPECT_THAT(NewsAfter(2), IsEmpty()) << "a new shape is not a new collision";
    // Lifting the crate off the floor ends the old contact, so this landing is news again.
    crate->SetPosition({3, 2});
    EXPECT_THAT(NewsAfter(2), ElementsAre("!floor"));
    EXPECT_NEAR(crate->Position().x, 3, 0.01);

    scene->Find("floor")->SetPosition({50, 0});
    Wait(1);
    // One second of free fall from rest gives exactly the speed of gravity, which also shows that
    // the crate woke without delay.
    EXPECT_NEAR(crate->Get<Body>()->Velocity().y, -Body::kGravity, 0.01) << "it wakes when its floor goes";
    // A body without any extent has to survive a step too.
    crate->SetScale(0);
    Step();
}

// An impulse of 80 on a mass of 2 gives a speed of 40, and a bounce of 1 returns all of it. With
// no gravity nothing else changes the speed. The kinematic piece covers 900 canvas units in its
// second.
TEST_F(PhysicsTest, ABallBouncesAndACanvasBodyMovesInPixels) {
    const Ref<Node> scene = BuildWorld(R"({"children": [
        {"name": "ball", "size": 1, "Body": {"gravityScale": 0, "mass": 2}, "CircleCollider": {"bounce": 1}},
        {"name": "wall", "at": [3, 0], "size": [0.1, 9], "BoxCollider": {}}]})");
    const Ref<Body> ball = scene->Find("ball")->Get<Body>();
    const Ref<Node> piece = Build(R"({"Body": {"kinematic": true, "velocity": [0, -900]}})");
    Listen(ball);
    ball->AddImpulse({80, 0});
    EXPECT_THAT(NewsAfter(1), ElementsAre("!wall"));
    EXPECT_NEAR(ball->Velocity().x, -40, 0.01);
    EXPECT_NEAR(piece->AnchoredPosition().y, -900, 0.1);
}

// Distances run to the surface that is met: "other" has its top at -0.5 and "far" at -5, just
// beyond a ray of 4.9. The ray at x 0 passes "near", which covers 1 to 3. The hidden node sits
// right at the start and would be found at once if it counted.
TEST_F(PhysicsTest, CastsFindTheNearestOfALayer) {
    BuildWorld(R"({"children": [
        {"name": "far", "layer": "Water", "at": [0, -6], "size": [9, 2], "BoxCollider": {}},
        {"name": "near", "layer": "Water", "at": [2, -3], "size": 2, "CircleCollider": {}},
        {"name": "other", "at": [0, -1], "size": [9, 1], "BoxCollider": {}},
        {"name": "hidden", "layer": "Water", "active": false, "BoxCollider": {}}]})");
    const auto said = [](std::optional<CastHit> hit) {
        return hit ? fmt::format("{} {:.2f}", hit->node->Name(), hit->distance) : "";
    };
    const Vec2 down{0, -1};
    EXPECT_EQ(said(Physics::RayCast({}, down, 9)), "other 0.50");
    EXPECT_EQ(said(Physics::RayCast({}, down, 9, "Water")), "far 5.00");
    EXPECT_EQ(said(Physics::RayCast({}, down, 4.9f, "Water")), "");
    EXPECT_EQ(said(Physics::RayCast({}, -down, 9)), "");
    // Starts inside the circle, which counts as a hit at distance zero.
    EXPECT_EQ(said(Physics::RayCast({2, -3}, down, 9, "Water")), "near 0.00");
    // The box is 5 wide, so it reaches the circle at x 2. From its lower edge at -0.5 to the
    // circle's top at -2 is 1.5.
    EXPECT_EQ(said(Physics::BoxCast(Rect::Around({}, {5, 1}), down, 9, "Water")), "near 1.50");
}

}  // namespace
}  // namespace tricklet
