/*
 * Boots the game in two stages. `Start` prepares the device, the analytics and the forwarding of
 * errors, then tells the native side that the scene is ready. `GameStart` sets up tests,
 * connectors and panels, then lets `Managers` start, either at once or through
 * `ScreenTimeManager`. `Update` ticks `Managers` throughout, which ignores it until its own
 * start-up is over.
 */
#include "app/boot/GameManager.h"

#include "app/boot/Managers.h"
#include "app/config/ABTestManager.h"
#include "app/connector/MessageAdapt.h"
#include "app/connector/PanelAdapt.h"
#include "app/prompts/QuestionnaireManager.h"
#include "app/prompts/ScreenTimeManager.h"
#include "app/services/SDKManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/connector/KestrelConector.h"
#include "framework/loading/Performance.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/bridge/HostAgent.h"

namespace tricklet {
namespace {

namespace HostAgent = HostSDK::HostAgent;
namespace NativeKey = HostSDK::NativeKey;

struct Boot {
    Ref<GameManager> instance;
};

}  // namespace

TRICKLET_COMPONENT(GameManager);
TRICKLET_COMPONENT(StartUp);
TRICKLET_COMPONENT(ReferencedFrom);

Ref<GameManager> GameManager::MonoInstance() { return Shared<Boot>().instance; }
bool GameManager::MultiTouch() { return Device::I().HasMultiTouch(); }
bool GameManager::BeGyro() { return Device::I().HasGyroscope(); }

void GameManager::Start() {
    Kestrel::Performance::SetQuality();
    Device::I().KeepAwake(true);
    Shared<Boot>().instance = this;
    Engine::I().logged.Connect(this, &GameManager::ForwardError);
    SDKManager::Init();
    // No level is open yet, hence no key and an index of -1; real ones count from 1.
    SDKManager::OnEvent_PX_CommonData("normal", std::nullopt, -1);
    // Sent last, so that the answer can't arrive before the steps above are done.
    HostAgent::SendMessage(NativeKey::kSceneReady, 0);
}

void GameManager::Update() { Managers::I().OnUpdate(); }

void GameManager::GameStart() {
    if (std::exchange(gameStarted_, true)) return;
    ABTestManager::Init();
    Kestrel::KestrelConector::Init(Shared<MessageAdapt>());
    Kestrel::UIPanelManager::I().Init(Shared<PanelAdapt>(), &Scene::I().Canvas(), {"MainPanel"});
    QuestionnaireManager::I().Init();

    const auto screenTime = HostAgent::CallNativeReturn<HostSDK::BoolNativeData>(NativeKey::kNeedsScreenTime);
    // No reply counts as no: start-up goes straight on. Otherwise it waits until
    // `ScreenTimeManager` calls `Ready`.
    if (screenTime && screenTime->Data) {
        ScreenTimeManager::I().Init({&Managers::I(), &Managers::Ready});
    } else {
        Managers::I().Ready();
    }
}

// Runs for each logged message. The severity is tested first, so a lesser message never sets
// `forwardingError_`.
void GameManager::ForwardError(Severity severity, std::string_view message) {
    // An error in the forwarding itself must not come round again.
    if (severity != Severity::Error || std::exchange(forwardingError_, true)) return;
    // The native side looks for this marker, though our log keeps no stack to put after it.
    Guarded([&] { SDKManager::LogException(fmt::format("{}\n\nstackTrace >>> \n", message)); });
    // Reached even if forwarding throws, since `Guarded` catches that. Left set, the flag would
    // block every later error.
    forwardingError_ = false;
}

}  // namespace tricklet
