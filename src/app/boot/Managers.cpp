/*
 * Starts the managers in stages that are handed to `AddressableInit`: player data, services,
 * configuration, audio. The audio stage ends by calling `Finish` once the clips are loaded. That
 * begins the levels and sets `isStart_`, which lets `OnUpdate` through.
 */
#include "app/boot/Managers.h"

#include "app/analytics/EventManager.h"
#include "app/audio/AudioManager.h"
#include "app/config/ConfigManager.h"
#include "app/plugins/Shop.h"
#include "app/plugins/Themes.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "framework/loading/AddressablesUtils.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "level/help/HelperManager.h"
#include "level/help/LevelHelpManager.h"
#include "level/marks/ResultCtrlManager.h"

namespace tricklet {
namespace {

/// One that fails is logged and does not keep the others from starting.
template <class... Manager>
void StartInOrder() {
    (Guarded([] { Manager::I().OnStart(); }), ...);
}

}  // namespace

void Managers::OnStart() {
    // Set before any work, so a second call returns even while the stages are still running.
    if (std::exchange(begun_, true)) return;
    UIManager::I().OnStart();
    Kestrel::AddressablesUtils::AddressableInit({{this, &Managers::StartPlayerData},
                                                 {this, &Managers::StartServices},
                                                 {this, &Managers::StartConfiguration},
                                                 {this, &Managers::StartAudio}});
}

void Managers::StartPlayerData() {
    StartInOrder<HelperManager, ProfitManager, UserDataManager>();
    // Needs `UserDataManager` started, because it asks the version data whether the first 48 hours
    // are over.
    EventManager::GlobalTimmerInit();
}

void Managers::StartServices() {
    StartInOrder<LanguageManager, LevelManager, IThemeManager, IBubbleManager, ITaskManager,
                 ResultCtrlManager>();
}

void Managers::StartConfiguration() { StartInOrder<ConfigManager, LevelHelpManager>(); }

void Managers::StartAudio() { AudioManager::Init({this, &Managers::Finish}); }

void Managers::Finish() {
    // Guarded, so that a failure here still lets `isStart_` be set. Without it the ticks would
    // never begin.
    Guarded([] { LevelManager::I().Begin(); });
    StartInOrder<ICheckInManager>();
    isStart_ = true;
}

void Managers::OnUpdate() {
    // Time spent loading therefore doesn't count as online time.
    if (!isStart_) return;
    SDKManager::OnUpdate();
    Kestrel::UIPanelManager::I().OnUpdate();
    EventManager::TimmerAdd();
}

}  // namespace tricklet
