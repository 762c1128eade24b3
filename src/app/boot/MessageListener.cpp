/*
 * Turns the native side's pushes into game actions. Init subscribes to the keys and starts
 * Dequeue, which hands HandleOldest one waiting message a step. Whether a message counts depends
 * on how far the game is: a start reply matters until the game has started, the screen-time
 * messages from then on, and kVolumeKey at any time. A start reply sets its flags first and then
 * starts the game.
 */
#include "app/boot/MessageListener.h"

#include "app/boot/GameManager.h"
#include "app/config/AppSettings.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/prompts/ScreenTimeManager.h"
#include "app/services/SDKManager.h"
#include "sdk/bridge/MessageFlow.h"

namespace tricklet {
namespace {

using HostSDK::Message;
namespace NativeKey = HostSDK::NativeKey;

/// The state of a start reply whose text names a mode to go straight into.
constexpr int kDirectEntry = 12306;
constexpr int kDeveloperTips = 10000;

/// None without a payload, and for one that is no text.
std::optional<std::string> TextOf(const Message& message) {
    if (message.DataType == Message::TypeString) return message.CovertData<std::string>();
    if (message.RawData) Log::Warning("the native side sent no text in {}", message.ToString());
    return {};
}

}  // namespace

void MessageListener::Init() {
    for (const int key :
         {NativeKey::kVolumeKey, NativeKey::kListAds, NativeKey::kListAdClicked, NativeKey::kStartReply,
          NativeKey::kScreenTimeResult, NativeKey::kScreenTimeAttention}) {
        HostSDK::MessageFlow::Register(key, this, HostSDK::Schedulers::MainNet());
    }
    StartRoutine(Dequeue());
}

void MessageListener::Disposeable() { HostSDK::MessageFlow::UnRegister(this); }

Routine MessageListener::Dequeue() {
    while (true) {
        // The wait comes first, so even a message that is already queued is handled a step later
        // at the earliest. Three messages that arrive together take three steps.
        co_yield EndOfStep{};
        if (!messageQueue_.empty()) HandleOldest();
    }
}

void MessageListener::HandleOldest() {
    // The message is off the queue before it is handled, so it is not tried a second time, however
    // the handling ends.
    const Message message = std::move(messageQueue_.front());
    messageQueue_.pop();
    const Ref<GameManager> boot = GameManager::MonoInstance();
    const bool started = boot && boot->HasGameStarted();
    Guarded([&] {
        switch (message.Key) {
            case NativeKey::kVolumeKey:
                if (const auto text = TextOf(message)) SDKManager::LevelTools(*text);
                break;
            case NativeKey::kStartReply:
                // Once the game has started, a further reply is dropped, so GameStart is not run
                // again from here.
                if (boot && !started) HandleStartReply(message);
                break;
            case NativeKey::kScreenTimeResult:
                // A result that comes before the start is dropped, not kept for later.
                if (started) ScreenTimeManager::I().CheckResult(message.State);
                break;
            case NativeKey::kScreenTimeAttention:
                if (started) ScreenTimeManager::I().Attent();
                break;
        }
    });
}

void MessageListener::HandleStartReply(const Message& message) {
    UserDataManager& user = UserDataManager::I();
    if (message.State == kDirectEntry) {
        const auto entry = TextOf(message);
        // Both flags are written each time: "Tap" gives true and false, and another text, or none,
        // gives false for both.
        user.TapEnter = entry == "Tap";
        user.SWEnter = entry == "Spotwise";
    } else if (message.State == AppSettings::Load().developerCode) {
        user.CHEAT = true;
        ProfitManager::I().GetProfitData().SetTips(kDeveloperTips);
    }
    GameManager::MonoInstance()->GameStart();
}

}  // namespace tricklet
