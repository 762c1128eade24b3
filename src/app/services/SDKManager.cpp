/*
 * Turns the game's requests into calls on HostAgent, mostly one message with a native key.
 * Requests that need an answer use CallNativeReturn, and a missing answer becomes false or an
 * empty optional. The shared State holds the volume-key listener and runs the delayed exit.
 * ExitCheck asks the native side who handles leaving, Exit leaves at once, and ReturnHome reaches
 * Exit through a short routine.
 */
#include "app/services/SDKManager.h"

#include "app/boot/MessageListener.h"
#include "app/services/RewardedVideos.h"
#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet::SDKManager {
namespace {

using namespace HostSDK;

struct State : Object {
    Callback<const std::string&> initLevelToolsCallBack;
};

template <class... Record>
bool AskFlag(std::int32_t key, const Record&... record) {
    // No answer counts as false: CheckAppInstall then says that the app is not installed, and
    // ExitCheck leaves the exit to the host.
    const auto answer = HostAgent::CallNativeReturn<BoolNativeData>(key, record...);
    return answer && answer->Data;
}

Routine DelayedExit() {
    // Each yield waits for the end of a step, so Exit runs only after two of them.
    co_yield EndOfStep{};
    co_yield EndOfStep{};
    Exit();
}

}  // namespace

void Init() {
    // The result is not needed: the call is there to bring the listener up before polling starts.
    MessageListener::I();
    RewardedVideos::I().StartPolling();
}

void Share() {
    HostAgent::Share({}, HostAgentMediaType::Image, HostAgentMediaPlatform::None, /*showMark=*/false);
}

void ShareWithUrl(const std::string& link) { HostAgent::SendMessage(NativeKey::kShareLink, 0, link); }

std::optional<std::string> GetCaptureFilePath(int captureType) {
    const auto answer = HostAgent::CallNativeReturn<StringNativeData>(NativeKey::kCaptureFilePath,
                                                                      IntNativeData{captureType});
    // Empty both when no answer comes and when the answer carries no path.
    return answer ? answer->Data : std::nullopt;
}

void OpenLink(const std::string& url) { HostAgent::OpenURL(url); }

void OpenMakeUrl(const std::string& link) { HostAgent::SendMessage(NativeKey::kOpenLink, 0, link); }

void OpenDownloadWithAppID(const std::string& appId) {
    HostAgent::SendMessage(NativeKey::kOpenStorePage, 0, appId);
}

void TrialDownload(const std::string& gameKey) {
    // The native side is sent the package, not the game's key, so the level lists must be asked
    // for it first.
    if (const TrialInfo* trial = LevelManager::I().Lists().TrialInfoByName(gameKey)) {
        HostAgent::SendMessage(NativeKey::kTrialDownload, 0, trial->package);
    }
}

bool CheckAppInstall(const std::string& package) {
    return AskFlag(NativeKey::kIsAppInstalled, StringNativeData{package});
}

void TermsOfServer() { HostAgent::SendMessage(NativeKey::kTermsOfService, 0); }

void PrivacyClause() { HostAgent::SendMessage(NativeKey::kPrivacyPolicy, 0); }

void ScreenTimePopUp() { HostAgent::SendMessage(NativeKey::kScreenTimePopUp, 0); }

void Rate(const std::optional<std::string>& message) {
    // The event goes out once per installation, but the rating request below goes out on every
    // call.
    AdjustEvent("rate01", /*unique=*/true);
    HostAgent::Rate(message);
}

void FeedBack(const std::optional<std::string>& text) { HostAgent::Feedback(text); }

// Callers cannot tell an unset parameter from one that is set to an empty text.
std::string GetOnlineParam(const std::string& key) { return HostAgent::GetOnlineParam(key).value_or(""); }

void WeeklyEndInvoke() { HostAgent::SendMessage(NativeKey::kWeeklyCardEnded, 0, ""); }

void LogException(const std::string& text) { HostAgent::SendMessage(NativeKey::kRecordError, 0, text); }

void RegisterLevelToolsEvent(Callback<const std::string&> listener) {
    Shared<State>().initLevelToolsCallBack = std::move(listener);
}

void LevelTools(const std::string& text) { Shared<State>().initLevelToolsCallBack(text); }

// The store is written before control is handed over, because a host need not let the step finish.

void ExitCheck() {
    // This branch returns without committing the store, because the game goes on running behind
    // the panel.
    if (AskFlag(NativeKey::kUsesOwnExitPanel)) {
        Kestrel::UIPanelManager::I().ShowPanel("ExitPanel");
        return;
    }
    Store::I().Commit();
    HostAgent::CallNative(NativeKey::kHostExit);
}

void Exit() {
    Store::I().Commit();
    HostAgent::Return(ReturnState::Exit, 0);
}

// The routine runs on the shared State and not on the panel that asked, which may be closed before
// the routine ends.
void ReturnHome() { Shared<State>().StartRoutine(DelayedExit()); }

}  // namespace tricklet::SDKManager
