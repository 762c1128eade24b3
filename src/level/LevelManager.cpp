/*
 * Turns a request for a level, by number or trial name, into a level spawned in the play screen.
 * The `ShowLevel` overloads only open "PlayPanel"; the load, restart and next-level calls settle
 * on a number and a name and meet in `LoadingLevel`, which drops the old level, records the new
 * one and starts the load that ends in `SpawnLevelBase`. The number, name and trial flag outlive
 * the level, while `levelBase_` is empty from `HideLevel` until the spawn. A load that fails leads
 * back to the home screen.
 */
#include "level/LevelManager.h"

#include "app/analytics/EventManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "engine/assets/Content.h"
#include "framework/connector/KestrelConector.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/loading/AddressablesUtils.h"
#include "level/FirstScreen.h"
#include "level/LevelBase.h"
#include "level/help/LevelHelpManager.h"
#include "level/marks/ResultCtrlManager.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {
namespace {

using Kestrel::AddressablesUtils;
using Kestrel::UIPanelManager;

constexpr int kHideHomeScreen = 2;
constexpr int kEntered = 1, kLeft = 2;

LevelType CurrentType() { return UserDataManager::I().GetCurrentType(); }

std::string_view FolderName(LevelType type) {
    switch (type) {
        case LevelType::xmas: return "Xmas";
        case LevelType::health: return "Health";
        case LevelType::game99: return "Game99";
        case LevelType::fleeOut: return "FleeOut";
        case LevelType::xmas2020: return "Xmas2020";
        case LevelType::springFestival: return "SpringFestival";
        default: return "Normal";
    }
}

}  // namespace

std::string LevelManager::FolderOf(LevelType type, std::string_view name) {
    return fmt::format("Assets/LevelRes/{}/{}/", FolderName(type), name);
}

void LevelManager::OnStart() { UpdateLevelList(LanguageManager::I().LoadLanSort()); }

void LevelManager::Begin() { OpenFirstScreen(); }

int LevelManager::LevelMax_Real() const { return LevelMax(CurrentType()); }

// "SP.XX" appears when the lists hold no trial at this number.
std::string LevelManager::GetLevelTitle() const {
    if (!isTrailLevel_) return fmt::format("No.{}", currentLevel_);
    const TrialInfo* trial = lists_.TrialInfoByLv(currentLevel_);
    return trial ? LevelLists::TrialTitle(trial->index) : "SP.XX";
}

void LevelManager::ShowLevel(int number) { UIPanelManager::I().ShowPanel("PlayPanel", {false, number}); }

void LevelManager::ShowLevel(const std::string& trialName) {
    UIPanelManager::I().ShowPanel("PlayPanel", {true, trialName});
}

void LevelManager::ShowLevel(LevelType type, int number, const std::string& trialName) {
    IThemeManager::I().ReleaseThemeModules(true);
    UIPanelManager::I().Notification("MainPanel", kHideHomeScreen);
    // Must precede the inner `ShowLevel`: `LoadLevel` looks the number up in the list of the
    // current mode.
    UserDataManager::I().SetCurrentType(type);
    if (trialName.empty()) {
        ShowLevel(number);
    } else {
        ShowLevel(trialName);
    }
}

void LevelManager::EnterExTheme(LevelType type, int level) {
    const auto enter = [level] {
        // Worked out when the callback runs, not when the theme was asked for; 0 is passed on as
        // it is.
        const int number = level < 0 ? UserDataManager::I().GetUserData().CurLevel_Real() : level;
        Kestrel::KestrelConector::I().SendMessage(Kestrel::Kestrel_Const::THEME_LEVEL_ENTER, {number});
    };
    IExThemeSceneManager::I().Play(type, {this, enter});
}

void LevelManager::LoadLevel(int number, const Callback<>& reached) {
    const LevelLists::Names& names = lists_.Of(CurrentType());
    // Without this check the clamp below would have an upper bound of 0 under its lower bound of
    // 1, and `names[number - 1]` no entry to read.
    if (names.empty()) {
        Log::Warning("the mode {} has no levels", NameOf(CurrentType()));
        GiveUpLoading();
        return;
    }
    // In a list of 70, 0 loads level 1 and 71 loads level 70.
    number = std::clamp(number, 1, static_cast<int>(names.size()));
    LoadingLevel(false, number, names[number - 1], reached);
}

void LevelManager::LoadLevel(const std::string& trialName, const Callback<>& reached) {
    if (const TrialInfo* trial = lists_.TrialInfoByName(trialName)) {
        LoadingLevel(true, trial->level, trialName, reached);
    } else {
        // A change of language can withdraw the trial that is being played.
        LoadLevel(currentLevel_, reached);
    }
}

void LevelManager::RestartLevel(bool restart) {
    if (restart) LevelExitEvent(FinishType::Restart);
    // A trial shares its number with the level after it, so the number alone would load that level
    // instead.
    if (isTrailLevel_ && CurrentType() == LevelType::normal) {
        LoadLevel(currentLevelName_);
    } else {
        LoadLevel(currentLevel_);
    }
}

// With a trial before level 12, level 11 leads to the trial, whose number is already 12, so
// leaving the trial loads `currentLevel_` without adding 1.
void LevelManager::LoadNextLevel(const Callback<>& reached) {
    if (isTrailLevel_) {
        LoadLevel(currentLevel_, reached);
    } else if (const TrialInfo* trial = NextTrial()) {
        LoadLevel(trial->name, reached);
    } else {
        LoadLevel(currentLevel_ + 1, reached);
    }
}

const TrialInfo* LevelManager::NextTrial() const {
    return CurrentType() == LevelType::normal ? lists_.TrialInfoByLv(currentLevel_ + 1) : nullptr;
}

void LevelManager::LoadingLevel(bool trial, int number, const std::string& name, const Callback<>& reached) {
    // Comes first, while the fields still describe the old level, and before new assets enter the
    // group that `HideLevel` releases.
    HideLevel(false);
    UserDataManager& progress = UserDataManager::I();
    const LevelType type = CurrentType();
    progress.SetCurrentLevel(number);
    currentLevel_ = progress.GetUserData().CurLevel_Real();
    // On a trial's restart `name` refers to `currentLevelName_` itself, so that string must not be
    // cleared before this point.
    currentLevelName_ = name;
    isTrailLevel_ = trial;
    won_ = false;

    LoadLevelAsync(FolderOf(type, name));
    progress.SkipLevel(currentLevel_, reached);
    if (trial) progress.SkipLevel(name);
    SDKManager::OnEvent_Depth_LevelType(kEntered, std::string(NameOf(type)));
    EventManager::DepthLevelEnter(currentLevel_, type, name);
}

void LevelManager::LoadLevelAsync(const std::string& folder) {
    const std::string address = folder + currentLevelName_ + ".prefab";
    if (!Content::Exists(address)) {
        Log::Error("the level template {} is missing", address);
        GiveUpLoading();
        return;
    }
    UIManager::I().ShowLoading();
    AddressablesUtils::LoadAssetAsync<Template>(kAssetGroup, address, {this, &LevelManager::SpawnLevelBase});

    // For a level named "37_pop", one guide loads "help_37_pop", two load "help_37_pop_0" and
    // "help_37_pop_1", and none loads nothing.
    const std::size_t steps = LanguageManager::I().GetLevelGuideWithLevel(currentLevelName_).guides.size();
    if (steps == 1) LoadHelpView(folder, "help_" + currentLevelName_);
    for (std::size_t step = 0; steps > 1 && step < steps; ++step) {
        LoadHelpView(folder, fmt::format("help_{}_{}", currentLevelName_, step));
    }
    AddressablesUtils::AddLoadedCall({this, [] { UIManager::I().EndLoading(); }});
    AddressablesUtils::LoadingInvoke();
}

void LevelManager::LoadHelpView(const std::string& folder, const std::string& key) {
    const std::string address = folder + key + ".prefab";
    // Help views are optional: unlike a missing level template, a missing one is passed over.
    if (!Content::Exists(address)) return;
    const auto keep = [key](Ref<Node> view) {
        if (view) LevelHelpManager::I().ReloadLevelHelp(key, view->Get<LevelHelp>());
    };
    AddressablesUtils::InstantiateAsync(kAssetGroup, address, {this, keep});
}

void LevelManager::SpawnLevelBase(const Template& source) {
    // `HideLevel` has already emptied `levelBase_`, so the test below catches both an empty
    // template and a failed spawn.
    if (source) Guarded([&] { levelBase_ = source.Instantiate<LevelBase>(levelParent_); });
    if (!levelBase_) {
        GiveUpLoading();
        return;
    }
    levelBase_->GetNode().SendToBack();
    levelBase_->Show(currentLevel_);
}

void LevelManager::GiveUpLoading() {
    // Not at once: the play screen may be in the middle of being shown.
    After(0, [] {
        UIPanelManager::I().HidePanel("PlayPanel");
        OpenHomeScreen();
    });
}

void LevelManager::HideLevel(bool exit) {
    // Emptied before `Hide` runs, so a nested call finds no level and cannot report or hide it
    // twice.
    if (const Ref<LevelBase> level = std::exchange(levelBase_, {})) {
        if (exit) LevelExitEvent(FinishType::Exit);
        Guarded([&] { level->Hide(); });
        if (CurrentType() == LevelType::normal) SDKManager::OnEvent_Depth_LevelType(kLeft, "normal");
    }
    ResultCtrlManager::I().Clear();
    // Only after the level is hidden, since its template was loaded into this group.
    AddressablesUtils::ReleaseAll(kAssetGroup);
    LevelHelpManager::I().Release();
}

void LevelManager::LevelPause(bool paused) {
    if (levelBase_) levelBase_->LevelPause(paused);
}

void LevelManager::LevelMask(bool masked) {
    masked_ = masked;
    NotifyPlayPanel(PlayNotice::Mask, {masked});
}

void LevelManager::UnLockLevel() {
    UserDataManager& progress = UserDataManager::I();
    won_ = true;
    if (isTrailLevel_) {
        // A trial's number belongs to the next level, which this win does not solve, so only the
        // name is recorded.
        progress.UnLockLevel(currentLevelName_);
        return;
    }
    progress.UnLockLevel(currentLevel_);
    // Solving 11 with a trial before 12 marks both 12 and that trial as reached.
    progress.SkipLevel(currentLevel_ + 1);
    if (const TrialInfo* trial = NextTrial()) progress.SkipLevel(trial->name);
}

void LevelManager::LevelCompleted(bool skipped) {
    LevelExitEvent(skipped ? FinishType::Skip : FinishType::Solved);
    if (CurrentType() == LevelType::normal) {
        UserDataManager::I().GetUserData().RaiseTallestCompletedLvNormal(currentLevel_);
    }
}

void LevelManager::LevelExitEvent(FinishType finish) {
    std::vector<std::string> hints;
    // Three opened hints are reported as "0", "1" and "2"; a failed try reports none.
    const int opened =
        finish == FinishType::Fail ? 0 : UserDataManager::I().GetLvTipsStatus(currentLevelName_);
    // A negative count would turn into a huge size here.
    hints.reserve(std::max(opened, 0));
    for (int step = 0; step < opened; ++step) hints.push_back(std::to_string(step));
    EventManager::DepthLevelExit(currentLevel_, CurrentType(), currentLevelName_, static_cast<int>(finish),
                                 hints);
}

}  // namespace tricklet
