#include "framework/MonoBase.h"
#include "framework/ObjPool.h"
#include "framework/TestHost.h"
#include "framework/loading/AddressablesUtils.h"
#include "framework/loading/AssetPairs.h"
#include "framework/loading/Performance.h"
#include "framework/loading/ResourcesUtils.h"

namespace tricklet::Kestrel {
namespace {

using Loader = AddressablesUtils;

class LoadingTest : public testing::Test {
protected:
    LoadingTest() {
        host.AddContent("Test/a.txt", "first");
        host.AddContent("Test/b.txt", "second");
        host.AddContent("Test/Thing.prefab", R"({"MonoEmpty": {}})");
    }

    Callback<> Noting(const std::string& line) {
        return {&host, [this, line] { host.Note(line); }};
    }
    void QueueText(const std::string& address) {
        Loader::LoadAssetAsync<TextAsset>(1, address,
                                          {&host, [this](const TextAsset& a) { host.Note(a.text); }});
    }
    Lines Step() {
        host.Step();
        return host.Heard();
    }

    TestHost host;
};

TEST_F(LoadingTest, StartUpRunsOneStepAtATime) {
    Loader::AddressableInit({Noting("one"), nullptr, Noting("three"), Noting("four")});
    EXPECT_EQ(host.Heard(), (Lines{"loading", "0%"}));
    for (const Lines& expected : {Lines{"40%", "one"}, {"60%"}, {"80%", "three"}, {"100%", "four"}}) {
        EXPECT_EQ(Step(), expected);
        EXPECT_FALSE(Loader::CurLoadingFinished());
    }
    EXPECT_EQ(Step(), Lines{});
    EXPECT_TRUE(Loader::CurLoadingFinished());
}

TEST_F(LoadingTest, AFewLoadsTakeOneStep) {
    QueueText("Test/a");
    QueueText("Test/b");
    Loader::AddLoadedCall(Noting("done"));
    Loader::AddLoadedCall(Noting("done"));
    EXPECT_EQ(Step(), Lines{}) << "nothing loads before the run starts";
    Loader::LoadingInvoke();
    Loader::AddLoadedCall(Noting("next"));
    EXPECT_EQ(Step(), (Lines{"0%", "first", "second", "100%", "done"}));

    Loader::LoadingInvoke();
    EXPECT_EQ(Step(), (Lines{"0%", "100%", "next"}));
}

TEST(Loading, ASlowDeviceLoadsOneThingAtATimeAndGoesOnAfterAFailure) {
    TestHost host({.screenSize = {720, 1280}});
    Performance::SetQuality();
    const Callback<TextAsset> note(&host,
                                   [&](const TextAsset& asset) { host.Note(asset ? asset.name : "none"); });
    host.AddContent("Test/a.txt", "");
    for (const char* address : {"Test/missing", "Test/a"}) Loader::LoadAssetAsync(1, address, note);
    Loader::LoadingInvoke();
    host.Step(2);
    EXPECT_EQ(host.Heard(), (Lines{"0%", "none", "67%", "a", "100%"}));
    EXPECT_EQ(host.TakeErrors().size(), 1);
}

TEST_F(LoadingTest, ARunThatEndsLeavesTheRunItStartedUnfinished) {
    Loader::AddLoadedCall({&host, [] { Loader::LoadingInvoke(); }});
    Loader::LoadingInvoke();
    host.Step();
    EXPECT_FALSE(Loader::CurLoadingFinished());
    host.Step();
    EXPECT_TRUE(Loader::CurLoadingFinished());
}

TEST_F(LoadingTest, ReleasingStopsTheRunAndDestroysOnlyThatGroup) {
    std::map<int, Ref<Node>> copies;
    for (const int group : {1, 2}) {
        Loader::InstantiateAsync(group, "Test/Thing",
                                 {&host, [&, group](Ref<Node> copy) { copies[group] = copy; }});
    }
    Loader::LoadingInvoke();
    host.Step();

    QueueText("Test/a");
    Loader::AddLoadedCall(Noting("done"));
    Loader::LoadingInvoke();
    host.Heard();
    Loader::ReleaseAll(1);
    Loader::ReleaseAll(1);
    EXPECT_EQ(Step(), Lines{"loading ends"});
    EXPECT_FALSE(copies[1]);
    EXPECT_TRUE(copies[2]);
}

TEST_F(LoadingTest, ResourcesAreFoundByPathAndByName) {
    EXPECT_FALSE(ResourcesUtils::Load<TextAsset>(-1, "Test/missing"));
    const auto texts = ResourcesUtils::LoadAll<TextAsset>(-1, "Test");
    const TextAssetPair byName(texts);
    EXPECT_EQ(byName["b"].text, "second");
    EXPECT_FALSE(byName["Thing"]);
    EXPECT_THROW(TextAssetPair({texts[0], texts[0]}), Error);
}

TEST_F(LoadingTest, APoolHandsBackItsOldestLivingItem) {
    ObjPool<MonoEmpty> pool(Template::Load("Test/Thing"));
    const auto a = pool.PopOne(), b = pool.PopOne(), c = pool.PopOne();
    for (const auto item : {a, b, c}) pool.PushOne(item);
    a->GetNode().Destroy();
    EXPECT_EQ(pool.PopOne(), b);
    EXPECT_EQ(pool.PopOne(), c);
    EXPECT_EQ(pool.Count(), 0);
}

}  // namespace
}  // namespace tricklet::Kestrel
