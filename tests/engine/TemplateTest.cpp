/*
 * Tests how templates written as text become nodes and components, and how the catalog loads them.
 * Gadget is the sample component: its Bind ties names in the text to fields, and the tests set,
 * override and misspell those names. AddContent supplies files, which are then used by address
 * without their ending. A direct build throws its mistakes, while a catalog load completes in a
 * later step and reports through a callback.
 */
#include <gmock/gmock.h>

#include "engine/assets/Catalog.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Gadget : Component {
    int count = 0, rings = 0;
    Ref<Node> part;
    std::vector<Ref<Button>> buttons;
    Template spare;

    // The names given here are the ones that a template may use, and their order shows in the
    // message that lists them, "count part". The handler answers a "Ring" sent up from this node
    // or from one below it.
    void Bind(Fields& f) override {
        f("count", count)("part", part)("buttons", buttons)("spare", spare).Handler("Ring", [this] {
            ++rings;
        });
    }
};
TRICKLET_COMPONENT(Gadget);

// The comment and the trailing commas are not plain JSON, so the reader has to accept them.
constexpr const char* kGadget = R"({
    "Gadget": {"count": 1, "part": "part"},  // a comment
    "children": [{"name": "part", "size": 40}, {"name": "extra"},],
})";

TEST(Template, NestsOverridesAndBinds) {
    TestEngine game;
    game.AddContent("Parts/Gadget.prefab", kGadget);
    // In a, the bare 5 goes to count, and null removes the inherited child "extra", which leaves
    // one child. In b, only the width of part changes, so its height of 40 stays, and a button is
    // hung below it that the Gadget finds by the id "bell".
    const auto root = game.Build(R"({"children": [
        {"name": "a", "use": "Parts/Gadget", "Gadget": 5, "set": {"extra": null}},
        {"name": "b", "use": "Parts/Gadget", "at": [300, 0],
         "Gadget": {"buttons": ["bell"], "spare": {"use": "./Parts/Gadget"}},
         "set": {"part": {"width": 90, "children": [{"name": "7", "id": "bell", "Button": "Ring"}]}}}]})");
    const auto a = root->Find("a")->Get<Gadget>(), b = root->Find("b")->Get<Gadget>();

    EXPECT_EQ(a->count, 5);
    EXPECT_EQ(a->GetNode().ChildCount(), 1);
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(b->part, root->Find("b/part"));
    EXPECT_EQ(b->part->Size(), (Vec2{90, 40}));
    // The tap reaches the button, whose "Ring" travels up through part to the Gadget on b.
    game.Tap(b->buttons.at(0)->Position());
    EXPECT_EQ(b->rings, 1);
    EXPECT_TRUE(b->buttons.at(0)->GetNode().SendUp("Ring"));
    EXPECT_EQ(b->rings, 2);
    EXPECT_FALSE(root->SendUp("Ring")) << "handlers are looked for upwards only";
    EXPECT_FALSE(b->part->SendUp("Knock"));
    // The spare names the plain template, so its copy has the width of 40 and not the 90 set in b.
    EXPECT_EQ(b->spare.Instantiate<Gadget>()->part->Size(), (Vec2{40, 40}));
    // Inspect hands the int back as a double.
    EXPECT_EQ(std::get<double>(*Fields::Inspect(*a, "count")), 5);
}

TEST(Template, AMistakeNamesItsFileAndLineAndLeavesNothing) {
    TestEngine game;
    // The misspelt field stands on the third line, after an empty one. The message must say
    // Broken.prefab:3, naming the file with the mistake and not the text that uses it.
    game.AddContent("Broken.prefab", "{\n\n\"Gadget\": {\"part\": \".\", \"cuont\": 1}}");
    game.AddContent("Loop.prefab", R"({"children": [{"use": "Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"at\": [1 2]}", "test.prefab:2: expected \",\""},
        {"{\"name\": \"a", "test.prefab:1: a text is not closed"},
        {"[]", "test.prefab:1: expected an object"},
        {"{\n\"colour\": 1}", "test.prefab:2: a node has no \"colour\""},
        {R"({"Gizmo": {}})", "no component \"Gizmo\""},
        {R"({"Gadget": {}})", "\"part\" is missing"},
        {R"({"Gadget": {"prat": "."}})", "there is no field \"prat\"; these exist: count part"},
        {R"({"Gadget": {"part": "nobody"}})", "no node \"nobody\""},
        {R"({"Gadget": {"part": ".", "buttons": ["."]}})", "lacks the component"},
        {R"({"Gadget": {"part": ".", "count": "two"}})", "expected a number"},
        {R"({"Button": "Nothing"})", "handles \"Nothing\""},
        {R"({"children": [{"use": "Broken"}]})", "Broken.prefab:3: there is no field \"cuont\""},
        {R"({"use": "Loop"})", "uses itself"},
        {R"({"use": "Missing"})", "no template \"Missing\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { TestEngine::Build(text); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    // Checked after the whole loop, so a node left behind by any of the failed builds would show
    // here.
    EXPECT_EQ(Scene::I().Canvas().ChildCount(), 0);
}

TEST(Content, AnAddressCannotLeaveTheRoots) {
    TestEngine game;
    game.AddContent("a/b.txt", "text");
    EXPECT_EQ(Content::ReadText("a/b"), "text");
    EXPECT_FALSE(Content::Exists("../CMakeLists.txt"));
    // The file exists, but even the path that Find gave for it is refused as an address.
    EXPECT_FALSE(Content::Exists(Content::Find("a/b.txt")->string()));
}

TEST(Catalog, LoadsCompleteLaterAndGoWithTheirGroup) {
    TestEngine game;
    game.AddContent("Gadget.prefab", kGadget);
    Ref<Node> copy;
    bool cancelledArrived = false, failureArrived = false, orphanArrived = false;
    const Ref<Node> leaving = game.Build("{}");
    // Its owner is destroyed before the step that would complete the load, so the callback must
    // not run.
    Catalog::I().Instantiate(1, "Gadget", {leaving, [&](Ref<Node>) { orphanArrived = true; }});
    leaving->Destroy();
    const auto request = Catalog::I().Instantiate(1, "Gadget", {&game, [&](Ref<Node> made) { copy = made; }});
    Catalog::I().LoadAsset<Template>(2, "Gadget", {&game, [&](const Template&) { cancelledArrived = true; }});
    // A failed load still calls back, with an empty template, and leaves the one error that is
    // taken below.
    Catalog::I().LoadAsset<Template>(1, "Missing",
                                     {&game, [&](const Template& none) { failureArrived = !none; }});
    // Drops the load of group 2 before it can complete. Those of group 1 go on.
    Catalog::I().Release(2);
    EXPECT_FALSE(request.IsDone());

    game.Step();
    EXPECT_TRUE(request.IsDone() && copy && failureArrived);
    EXPECT_FALSE(cancelledArrived);
    EXPECT_FALSE(orphanArrived) << "a load ends with its owner";
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    // The copy was made for group 1, so it goes with the group, and after the next step the Ref
    // tests false.
    Catalog::I().Release(1);
    game.Step();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace tricklet
