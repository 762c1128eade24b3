/*
 * Checks the core of the engine: how nodes are placed, how components live and die, in what order
 * a step does its work and what counts as a visible change. Most tests give small components a
 * shared list or string, into which each callback writes a word, and compare the whole afterwards.
 * Setting something up often has no effect until game.Step runs, so the place of each Step among
 * the checks is part of what is tested.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Random.h"
#include "engine/assets/Catalog.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares by distance, as rotated and scaled positions are not exact in floating point.
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2{float(x), float(y)}) < 0.01f; }

// Writes its lifecycle calls and the progress of its routines into the string it is given, so that
// several diaries can share one.
class Diary : public Component {
public:
    explicit Diary(std::string& entries) : entries_(entries) {}

    Routine Outer() {
        entries_ += "outer ";
        Routine inner = Inner();
        // Yielding another routine suspends this one until that one has ended.
        co_yield inner;
        entries_ += "back ";
        co_yield EndOfStep{};
        entries_ += "end ";
    }
    Routine Inner() {
        co_yield Seconds{0.1f};
        entries_ += "inner ";
    }

private:
    void Awake() override { entries_ += "awake "; }
    void OnEnable() override { entries_ += "enable "; }
    void Start() override { entries_ += "start "; }
    void OnDisable() override { entries_ += "disable "; }
    void OnDestroy() override { entries_ += "destroy "; }

    std::string& entries_;
};

// The canvas is at least 1080 by 1920 and grows along one side only. The smaller ratio of screen
// to that size sets the scale: for 720 by 1600 it is 720 / 1080, so the height becomes 1600 * 1080
// / 720 = 2400. Position still gives screen pixels, whatever the scale.
TEST(Scene, CanvasFitsTheScreenAndWorldPositionsArePixels) {
    const struct {
        Vec2 screen, canvas;
    } cases[] = {{{1080, 1920}, {1080, 1920}}, {{720, 1600}, {1080, 2400}}, {{1500, 1920}, {1500, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        TestEngine game({.screenSize = screen});
        EXPECT_THAT(Scene::I().Canvas().Size(), IsAt(canvas.x, canvas.y));
        EXPECT_THAT(game.Build(R"({"anchor": "top-right"})")->Position(), IsAt(screen.x, screen.y));
    }
}

// The box's pivot sits in the middle of the screen, at (540, 960). The fill ends 30 from the right
// and 40 from the top, so its corner is at (370, 160), and at (570, 160) once the box is 600 wide.
TEST(Scene, ChildrenFollowTheirParentsRectangleAndPose) {
    TestEngine game;
    const auto box = game.Build(R"({"size": [400, 200], "pivot": "bottom-left", "children": [
        {"name": "fill", "stretch": [10, 20, 30, 40], "children": [{"name": "corner", "anchor": "top-right"}]}]})");
    const auto corner = box->Find("corner");
    EXPECT_THAT(corner->Position(), IsAt(540 + 370, 960 + 160));
    box->SetSize({600, 200});
    EXPECT_THAT(corner->Position(), IsAt(540 + 570, 960 + 160));
    box->SetRotation(90);
    box->SetScale({-1, 1});
    // The scale applies before the rotation: (570, 160) is mirrored to (-570, 160) and then turned
    // by 90 degrees to (-160, -570).
    EXPECT_THAT(corner->Position(), IsAt(540 - 160, 960 - 570));
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    TestEngine game;
    const auto node = game.Build(R"({"at": [100, 50], "rotation": 30, "size": [80, 20]})");
    const auto mirror = game.Build(R"({"at": [-300, 0], "rotation": 45, "scale": [-2, 2]})");
    // A corner of the node, and not its middle, so that a wrong rotation, scale or mirroring shows
    // as well.
    const Vec2 tip = node->ToWorld().Point({40, 10});
    node->SetParent(mirror);
    EXPECT_THAT(node->ToWorld().Point({40, 10}), IsAt(tip.x, tip.y));
    // The mirror is the node's parent by now, so this would close a circle.
    EXPECT_THROW(mirror->SetParent(node), Error);
}

// Awake comes even under a hidden parent, while enable and start wait until it is shown. After
// Destroy the handle stays valid until the next step has carried it out.
TEST(Scene, ComponentsLiveInOrderAndHandlesOutliveThem) {
    std::string entries;
    TestEngine game;
    const auto parent = game.Build(R"({"active": false})");
    const auto diary = parent->CreateChild("child")->Add<Diary>(entries);
    game.Step();
    EXPECT_EQ(entries, "awake ");
    parent->SetActive(true);
    game.Step();
    parent->Destroy();
    EXPECT_TRUE(diary);
    game.Step();
    EXPECT_EQ(entries, "awake enable start disable destroy ");

    game.Build("{}");  // takes over a vacant slot
    EXPECT_FALSE(diary);
    EXPECT_FALSE(parent);
    // Using a dead handle throws instead of reaching whatever has taken the slot.
    EXPECT_THROW(diary->Name(), Error);
}

/// Notes each part of a step that reaches it.
class Stepper : public PointerHandler {
public:
    explicit Stepper(std::vector<std::string>& notes) : notes_(notes) {}

    Routine Waiting() {
        co_yield NextStep{};
        notes_.push_back("routine");
        co_yield EndOfStep{};
        notes_.push_back("end of step");
    }

private:
    void Start() override { notes_.push_back("start"); }
    void Update() override {
        notes_.push_back("update");
        // Asks for the destruction in the middle of the step, while the test expects its note at
        // the very end.
        if (const Ref<Node> doomed = GetNode().Find("doomed")) doomed->Destroy();
    }
    void OnPointerDown(const PointerEvent&) override { notes_.push_back("pointer"); }

    std::vector<std::string>& notes_;
};

struct Doomed : Component {
    explicit Doomed(std::vector<std::string>& notes) : notes(notes) {}
    void OnDestroy() override { notes.push_back("destroy"); }
    std::vector<std::string>& notes;
};

// The work is set up in another order than it is expected to run in, so the notes can only come
// from the engine's own order.
TEST(Engine, AStepRunsItsPartsInTheirOrder) {
    TestEngine game;
    game.AddContent("Thing.prefab", "{}");
    std::vector<std::string> notes;
    // Copies the text into the callback but refers to the list, which all the notes share.
    const auto note = [&](const std::string& what) { return [&notes, what] { notes.push_back(what); }; };

    const Ref<Node> root = game.Build(R"({"size": 200, "BoxCollider": {}, "children": [
        {"name": "doomed"}, {"name": "touching", "size": 50, "BoxCollider": {}}]})");
    root->Find("doomed")->Add<Doomed>(notes);
    root->Find("touching")->Get<Collider>()->onTriggerEnter.Connect(&game, [&](Ref<Node>) {
        notes.push_back("trigger");
    });

    const auto stepper = root->Add<Stepper>(notes);
    stepper->StartRoutine(stepper->Waiting());
    game.Sequence().AppendCallback(note("tween"));
    Catalog::I().LoadAsset<Template>(1, "Thing", {&game, [&](const Template&) { notes.push_back("load"); }});
    // Reports straight to Input, which holds the finger until the step reads it.
    Input::I().FingerDown(0, root->Position());
    bool postedOnMainThread = false;
    // Joined at once, so the work is surely queued before the step begins, and any later run of it
    // is the engine's doing.
    std::thread([&] {
        Engine::Post([&] {
            postedOnMainThread = Engine::IsMainThread();
            notes.push_back("posted");
        });
    }).join();
    // Nothing may have run while it was being set up.
    EXPECT_THAT(notes, ElementsAre());

    game.Step();
    EXPECT_THAT(notes, ElementsAre("posted", "load", "pointer", "start", "update", "routine", "tween",
                                   "trigger", "end of step", "destroy"));
    EXPECT_TRUE(postedOnMainThread);
}

// The first post falls between two engines and must not turn up in the second, so only the later
// one counts.
TEST(Engine, WorkPostedWhenNoneIsRunningIsDropped) {
    int runs = 0;
    { TestEngine gone; }
    Engine::Post([&] { ++runs; });
    TestEngine game;
    game.Step();
    Engine::Post([&] { ++runs; });
    game.Step();
    EXPECT_EQ(runs, 1);
}

// A wait of 0.1 seconds is not over after five steps and ends in the sixth. The outer routine goes
// on in that same step, and EndOfStep is reached in it too, so three words arrive together.
TEST(Routines, NestAndWaitWholeSteps) {
    std::string entries;
    TestEngine game;
    const auto diary = game.Build("{}")->Add<Diary>(entries);
    game.Step();
    // Drops the lifecycle words, which are tested elsewhere.
    entries.clear();
    const RoutineHandle run = diary->StartRoutine(diary->Outer());
    game.Step(5);
    EXPECT_EQ(entries, "outer ");
    game.Step();
    EXPECT_EQ(entries, "outer inner back end ");
    EXPECT_FALSE(run.IsRunning());
}

// The first signal comes before any step, when the destroyed node has not been cleared away yet,
// so its callbacks have to stop at the call to Destroy itself. Hiding is enough to stop a pending
// After.
TEST(Ownership, NothingRunsOnceItsOwnerIsDestroyedOrHidden) {
    std::string entries;
    TestEngine game;
    const auto destroyed = game.Build("{}")->Add<Diary>(entries),
               hidden = game.Build("{}")->Add<Diary>(entries);
    int calls = 0;
    Signal<> signal;
    signal.Connect(destroyed, [&] { ++calls; });
    destroyed->After(0, [&] { ++calls; });
    hidden->After(0, [&] { ++calls; });

    destroyed->GetNode().Destroy();
    hidden->SetActive(false);
    signal();
    game.Step(2);
    signal();
    EXPECT_EQ(calls, 0);
}

/// Fails in each of its calls, counting them.
struct Faulty : Component {
    int updates = 0;
    void Start() override { throw Error("third"); }
    void Update() override {
        ++updates;
        throw Error("update");
    }
};

// Each failing callback stands before a working one, which must still be called: one from the
// signal and one from After make 2. A component whose Start has thrown goes on being updated. The
// errors come in the order of the step, with After behind the updates, hence "second" following
// the first "update".
TEST(Ownership, AnExceptionIsLoggedAndTheGameGoesOn) {
    TestEngine game;
    int calls = 0;
    Signal<> signal;
    signal.Connect(&game, [] { throw Error("first"); });
    signal.Connect(&game, [&] { ++calls; });
    game.After(0, [] { throw Error("second"); });
    game.After(0, [&] { ++calls; });
    const auto faulty = game.Build("{}")->Add<Faulty>();
    std::string entries;
    game.Build("{}")->Add<Diary>(entries);
    signal();
    game.Step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(faulty->updates, 2);
    EXPECT_THAT(entries, HasSubstr("start"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("first"), HasSubstr("third"), HasSubstr("update"),
                                               HasSubstr("second"), HasSubstr("update")));
}

TEST(Scene, OnlyVisibleChangesAskForAFrame) {
    TestEngine game;
    const auto shown = game.Build("{}"), hidden = game.Build(R"({"active": false})");
    game.Step();
    const auto revision = Scene::I().Revision();
    // Setting the value it already has is no change.
    shown->SetPosition(shown->Position());
    hidden->SetRotation(10);
    game.Step(3);
    EXPECT_EQ(Scene::I().Revision(), revision);
    shown->SetRotation(10);
    EXPECT_NE(Scene::I().Revision(), revision);
}

// FirmRevision must stand still while only endless loops move things, though Revision goes on
// counting. Ten loops are many but come to an end, so they are firm, and so is a rotation set from
// within a loop's callback.
TEST(Scene, WhatLoopsForEverMerelyBreathesAndAnythingElseIsAFirmChange) {
    TestEngine game;
    struct Case {
        const char* json;
        std::function<void(Ref<Node>)> start;
        bool breathes;
    };
    const auto none = [](Ref<Node>) {};
    const Case cases[] = {
        {"{}", [&](Ref<Node> node) { game.Animate(node).Scale(2, 0.5f).LoopForever(Loop::Yoyo); }, true},
        {"{}",
         [&](Ref<Node> node) {
             game.Sequence().Append(game.Animate(node).MoveX(100, 0.2f)).AppendInterval(0.1f).LoopForever();
         },
         true},
        {"{}", [&](Ref<Node> node) { game.Animate(node).Scale(2, 0.5f).SetLoops(10, Loop::Yoyo); }, false},
        // What a loop's callbacks do is no part of the loop.
        {"{}",
         [&](Ref<Node> node) {
             game.Animate(node).Scale(2, 0.5f).LoopForever(Loop::Yoyo).OnUpdate([node] {
                 node->SetRotation(node->Rotation() + 1);
             });
         },
         false},
        {R"({"Animator": {"loop": {"seconds": 1, "x": [0, 50, 0]}}})", none, true},
        {R"({"Animator": {"once": {"seconds": 9, "x": [0, 50]}}})", none, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [json, start, breathes] = cases[i];
        const Ref<Node> node = game.Build(json);
        start(node);
        // Lets the changes made by building and starting pass before the two counts are read.
        game.Step(3);
        const auto revision = Scene::I().Revision(), firm = Scene::I().FirmRevision();
        game.Step(3);
        EXPECT_NE(Scene::I().Revision(), revision) << "case " << i;
        EXPECT_EQ(Scene::I().FirmRevision() == firm, breathes) << "case " << i;
        // Clears the case away, so that its motion cannot count in the next one.
        game.KillTweens();
        node->Destroy();
        game.Step();
    }
}

// The upper bound is left out, so Int(-1, 2) gives -1, 0 and 1. The set drops repeats and sorts,
// and with a fixed seed the outcome of the 100 draws does not vary from run to run.
TEST(Random, ASeedRepeatsItsDrawsAcrossTheWholeRange) {
    const auto draws = [](std::uint32_t seed) {
        // A fresh engine for each call starts the draws anew from the seed.
        TestEngine game({.seed = seed});
        std::vector<int> all(100);
        for (int& draw : all) draw = Random::Int(-1, 2);
        return all;
    };
    const auto first = draws(7);
    EXPECT_EQ(first, draws(7));
    EXPECT_NE(first, draws(8));
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace tricklet
