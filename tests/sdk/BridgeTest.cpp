/*
 * Tests the bridge between the game and its host: messages pushed to subscribers, answers to video
 * requests, and the parsing of what crosses over. A push or request waits in the simulated machine
 * until that is stepped, and what the machine delivers on another thread then waits for the
 * engine's step. Many tests therefore step the two separately and look at the recorded texts and
 * answers in between. The last two tests need no engine and check message payloads and start-up
 * text alone.
 */
#include <thread>

#include "sdk/AbsGameEntrance.h"
#include "sdk/bridge/HostAgent.h"
#include "sdk/bridge/HostSchedulerBehaviour.h"
#include "sdk/bridge/MessageFlow.h"
#include "support/HostedEngine.h"

namespace tricklet::HostSDK {
namespace {

using Host::VolumeKey;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Records what it hears and then runs the optional hook, so a test can unregister or throw from
// inside a delivery. A message without text is recorded as "none".
struct Subscriber : IMessageCallback {
    void OnMessageReceived(const Message& message) override {
        EXPECT_TRUE(Engine::IsMainThread());
        texts.push_back(message.CovertData<std::string>().value_or("none"));
        if (then) then();
    }

    std::vector<std::string> texts;
    std::function<void()> then;
};

class Bridge : public HostedEngine {
protected:
    std::shared_ptr<IHostAgentDisposable> RequestVideo(std::string name) {
        // The name is captured by value because the answer comes long after this method has
        // returned.
        const auto note = [this, name](const std::optional<HostAgentAdsReturn>& answer) {
            EXPECT_TRUE(Engine::IsMainThread());
            answers.push_back(name + (answer->Status == AdsStatus::Successful ? " rewarded" : " failed"));
        };
        return HostAgent::ShowIncentiveVideo({&*engine, note}, name);
    }
    void StepHostOnAnotherThread() {
        // Joining at once keeps the test free of races: the machine's step is over before the next
        // check, and only the thread it ran on differs.
        std::thread([this] { machine->Step(); }).join();
    }

    std::vector<std::string> answers;
};

TEST_F(Bridge, APushAndAnAnswerFromAnotherThreadArriveOnTheMainThread) {
    Subscriber subscriber;
    auto shortLived = std::make_unique<Subscriber>();
    shortLived->then = [] { ADD_FAILURE() << "delivered to a subscriber that is gone"; };
    MessageFlow::Register(NativeKey::kVolumeKey, &subscriber, Schedulers::MainNet());
    // This subscriber is never unregistered by hand, so its destruction alone must end the
    // registration.
    MessageFlow::Register(NativeKey::kVolumeKey, shortLived.get(), Schedulers::MainNet());
    machine->PressVolume(VolumeKey::Up);
    machine->PressVolume(VolumeKey::Down);
    // The returned handle is dropped here, which must not cancel the request.
    RequestVideo("video");

    StepHostOnAnotherThread();
    // Destroyed between the two steps, while its message is already waiting for the main thread.
    // Delivering that message would call into freed memory.
    shortLived.reset();
    EXPECT_THAT(subscriber.texts, IsEmpty());
    EXPECT_THAT(answers, IsEmpty());

    engine->Step();
    EXPECT_THAT(subscriber.texts, ElementsAre("++", "--"));
    EXPECT_THAT(answers, ElementsAre("video rewarded"));
}

TEST_F(Bridge, EachSubscriberHearsEachOfItsKeysOnce) {
    Subscriber leaver, stayer;
    leaver.then = [&] { MessageFlow::UnRegister(&leaver); };
    // The volume key is registered twice on purpose; one press must still be heard once.
    for (const auto key : {NativeKey::kVolumeKey, NativeKey::kVolumeKey, NativeKey::kStartReply}) {
        MessageFlow::Register(key, &leaver, nullptr);
        MessageFlow::Register(key, &stayer, Schedulers::MainNet());
    }
    machine->PressVolume(VolumeKey::Up);
    HostAgent::SendMessage(NativeKey::kScreenTimePopUp, 0);
    HostAgent::SendMessage(NativeKey::kSceneReady, 0);
    // The machine steps on the main thread here, so even the subscribers on the main-thread
    // scheduler hear at once, without an engine step.
    machine->Step();
    // The hook removed the leaver from all its keys during the first delivery, so the start reply
    // reaches only the stayer.
    EXPECT_THAT(leaver.texts, ElementsAre("++"));
    EXPECT_THAT(stayer.texts, ElementsAre("++", "none"));
}

TEST_F(Bridge, ASubscribersErrorStopsAtTheBorder) {
    Subscriber failing, next;
    failing.then = [] { throw Error("oops"); };
    MessageFlow::Register(NativeKey::kVolumeKey, &failing, nullptr);
    MessageFlow::Register(NativeKey::kVolumeKey, &next, nullptr);
    machine->PressVolume(VolumeKey::Up);
    Step();
    // The error is kept by the engine instead of passing through the host, and the subscriber
    // after the failing one is still called.
    EXPECT_THAT(engine->TakeErrors(), ElementsAre("oops"));
    EXPECT_THAT(next.texts, ElementsAre("++"));
}

TEST_F(Bridge, OnlyTheLatestVideoIsAnsweredAndOnlyOnce) {
    const auto replaced = RequestVideo("first");
    RequestVideo("second");
    replaced->Dispose();  // It has the same token, and must not cancel the second.
    EXPECT_THAT(answers, IsEmpty());
    Step();
    // Disposing of the current request does cancel it, so this one never shows up among the
    // answers.
    RequestVideo("cancelled")->Dispose();
    Step();
    machine->SetVideoMode(Host::VideoMode::Failed);
    RequestVideo("last");
    Step();
    // A second step shows that an answered request is not answered again.
    Step();
    EXPECT_THAT(answers, ElementsAre("second rewarded", "last failed"));
}

TEST_F(Bridge, NothingOfOneRunReachesTheNext) {
    Subscriber subscriber;
    MessageFlow::Register(NativeKey::kVolumeKey, &subscriber, nullptr);
    machine->PressVolume(VolumeKey::Up);
    machine->SetRemoteParameter("a", "1");
    RequestVideo("old");

    // Starts a new run while a key press, a parameter and a video request of the old one are still
    // pending; none of them may survive.
    Launch();
    EXPECT_FALSE(machine->HasReceived(NativeKey::kShowIncentiveVideo));
    EXPECT_EQ(HostAgent::GetOnlineParam("a"), "");
    MessageFlow::Register(NativeKey::kVolumeKey, &subscriber, nullptr);
    machine->PressVolume(VolumeKey::Down);
    RequestVideo("new");
    Step();
    EXPECT_THAT(subscriber.texts, ElementsAre("--"));
    EXPECT_THAT(answers, ElementsAre("new rewarded"));
}

TEST_F(Bridge, TheComponentSchedulerSpreadsABurst) {
    Subscriber subscriber;
    MessageFlow::Register(NativeKey::kVolumeKey, &subscriber, &HostSchedulerBehaviour::I());
    for (int i = 0; i < 4; ++i) machine->PressVolume(VolumeKey::Up);
    StepHostOnAnotherThread();
    engine->Step();
    // The burst of four is split: three messages in the first engine step, the remaining one in
    // the second.
    EXPECT_EQ(subscriber.texts.size(), 3);
    engine->Step();
    EXPECT_EQ(subscriber.texts.size(), 4);
}

TEST_F(Bridge, ReservedKeysAndMissingAnswers) {
    // The error gives the key in decimal: 0x0F000004 is 251658244.
    EXPECT_THAT([] { HostAgent::CallNative(0x0F000004); },
                ThrowsMessage<Error>(StrEq("Key is bad. Do not use system reserved key. Key is: 251658244")));
    EXPECT_EQ(HostAgent::CallNativeReturn<BoolNativeData>(0x0E000004), std::nullopt);
    // An empty answer to a video request counts as a failure, so the caller still gets a status to
    // act on.
    EXPECT_EQ(HostAgent::ReadAnswer<HostAgentAdsReturn>(Bytes())->Status, AdsStatus::Failed);
}

TEST(Message, GivesItsPayloadOnlyAsWhatItIs) {
    const Message raw{7, 1, Message::TypeBytes, Bytes{0x0A, 0xFF}};
    // A payload can be read only as the type the message carries. Any other request throws instead
    // of returning an empty value, which would look like a message without data.
    EXPECT_EQ(raw.CovertData<Bytes>(), raw.RawData);
    EXPECT_THROW(raw.CovertData<std::string>(), Error);
    EXPECT_THROW(raw.CovertNativeData<BoolNativeData>(), Error);
    EXPECT_EQ(raw.ToString(), R"({"Key":7,"State":1,"Type":2,"RawData":"0A-FF"})");

    const Message record{7, 0, Message::TypeNativeData, Bytes{1}};
    EXPECT_TRUE(record.CovertNativeData<BoolNativeData>()->Data);
    EXPECT_THROW(record.CovertData<Bytes>(), Error);
    // A negative length means no data at all, unlike a length of 0.
    EXPECT_EQ(CopyNativeBytes(record.RawData->data(), -1), std::nullopt);
}

TEST(GameInfo, NeedsTwoWholeNumbers) {
    EXPECT_EQ(GameInfo::Parse("12#34"), (GameInfo{12, 34}));
    // The third part is optional, and whatever follows it is dropped.
    EXPECT_EQ(GameInfo::Parse("-1#2#hard#more"), (GameInfo{-1, 2, "hard"}));
    // Both numbers must be present, be read to their last character and fit their type; the last
    // sample is too large even for 64 bits.
    for (const char* bad : {"", "12", "12#", "1x#2", "1#99999999999999999999"}) {
        EXPECT_EQ(GameInfo::Parse(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace tricklet::HostSDK
