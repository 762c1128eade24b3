/*
 * One shared connector ties the mode to the host: `Init` registers it as panel source and message
 * listener, and `Disposeable` undoes that and gives up its managers, its sounds and its place in
 * the slot. Two of the host's messages are turned into calls about the play panel, and a group of
 * small functions passes the mode's requests on to the host. The level being played is held as a
 * name and an index, which `CurrentLevel` and `SetCurrentLevel` keep in line with the saved
 * number.
 */
#include "modes/spotwise/SWConector.h"

#include "engine/Log.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWMessageManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"

namespace tricklet::Spotwise {
namespace {

using namespace Kestrel::Kestrel_Const;

Kestrel::KestrelConector& Host() { return Kestrel::KestrelConector::I(); }

/// The live connector, and the one disposed of last, which may still be finishing its disposal.
struct Slot {
    std::unique_ptr<SWConector> current, retired;
};

/// The framework keeps a panel source as a shared object; this one asks the connector.
class PanelSource final : public Kestrel::IPanelExtend {
public:
    explicit PanelSource(SWConector& conector) : conector_(conector) {}
    Template GetPanelObject(const std::string& panelName) override {
        return conector_.GetPanelObject(panelName);
    }
    void Clear() override { conector_.Clear(); }

private:
    // A plain reference, so `Disposeable` takes this source from the host before the connector
    // goes.
    SWConector& conector_;
};

}  // namespace

SWConector& SWConector::I() {
    Slot& slot = Shared<Slot>();
    if (!slot.current) {
        slot.current = std::make_unique<SWConector>();
        // The slot is filled first, so a call to `I()` from within `OnCreated` gets this connector
        // and does not make another.
        slot.current->OnCreated();
    }
    return *slot.current;
}

bool SWConector::Exists() { return Shared<Slot>().current != nullptr; }

void SWConector::Init() {
    Manager::Init();
    Host().AddPanelExtend(kModuleType, std::make_shared<PanelSource>(*this));
    Host().RegisterMessageListerner(Kestrel::MessageListener(this));
    lanMgr_ = &SWLanguageManager::I();
    dataMgr_ = &SWDataManager::I();
    // The language manager outlives a release, which ended its subscription.
    lanMgr_->Subscribe();
}

void SWConector::Disposeable() {
    Manager::Disposeable();
    Host().UnRegisterMessageListerner(Kestrel::MessageListener(this));
    Host().RemovePanelExtend(kModuleType);
    // `ResManager` makes it on first use, so there may be none yet.
    if (resManager_) resManager_->Dispose();
    lanMgr_->Unsubscribe();
    lanMgr_->Dispose();
    dataMgr_->Dispose();
    lanMgr_ = nullptr;
    dataMgr_ = nullptr;
    SWAudioManager::Release();
    Slot& slot = Shared<Slot>();
    // This function still runs on the object, so emptying the slot outright would destroy it in
    // mid-call. It is moved aside instead, and lives until the next disposed connector takes its
    // place.
    if (slot.current.get() == this) slot.retired = std::move(slot.current);
}

void SWConector::LoadGame() {
    SWAudioManager::InitSource();
    lanMgr_->Load();
    ResManager().Load();
}

void SWConector::Hide() {
    for (const char* panel : UICommon::AllPanels) Kestrel::UIPanelManager::I().HidePanel(panel, false);
}

void SWConector::Clear() {
    for (const char* panel : UICommon::AllPanels) Kestrel::UIPanelManager::I().HidePanel(panel, true);
}

void SWConector::BackToList() {
    // A looped clip has no end of its own and would play on after the level is left.
    SWAudioManager::StopContinue();
    SWMessageManager::BackToListNotify();
}

void SWConector::BackToMain() {
    SWAudioManager::StopContinue();
    SWMessageManager::BackToMainNotify();
}

Template SWConector::GetPanelObject(const std::string& panelName) {
    const auto& panels = ResManager().PanelObjPair();
    // Until the panels are loaded, and for an unknown name, the caller gets an empty template.
    if (!panels) return {};
    const auto found = panels->find(panelName);
    return found == panels->end() ? Template() : found->second;
}

void SWConector::OnMessageReceived(int messageID, const Kestrel::Args& values) {
    if (messageID == THEME_LEVEL_ENTER) {
        Kestrel::UIPanelManager::I().ShowPanel(kModuleType, SWPlayPanel::kName, {values.Get<int>(0)});
    } else if (messageID == TIPS_REFRESH) {
        Kestrel::UIPanelManager::I().Notification(SWPlayPanel::kName, SWPlayPanel::RefreshTips);
    }
}

const std::string& SWConector::CurrentLevel() {
    if (!curLevel_.empty()) return curLevel_;
    const std::vector<std::string>& order = dataMgr_->LevelList();
    if (order.empty()) return curLevel_;
    // Saved numbers start at 1 and indexes at 0. In an order of ten levels, a saved 0 or 1 gives
    // index 0 and a saved 4 gives 3; a saved 12 is cut to index 9 and written back as 10.
    levelIndex_ = std::max(dataMgr_->CurrentLevel() - 1, 0);
    if (levelIndex_ >= static_cast<int>(order.size())) {
        levelIndex_ = static_cast<int>(order.size()) - 1;
        dataMgr_->SetCurrentLevel(levelIndex_ + 1);
    }
    curLevel_ = order[levelIndex_];
    return curLevel_;
}

void SWConector::SetCurrentLevel(const std::string& lvName) {
    if (lvName == curLevel_) return;
    curLevel_ = lvName;
    const std::vector<std::string>& order = dataMgr_->LevelList();
    const auto place = std::ranges::find(order, lvName);
    // A name outside the order gives -1, which saves 0; `CurrentLevel` reads a saved 0 as the
    // first level.
    levelIndex_ = place == order.end() ? -1 : static_cast<int>(place - order.begin());
    dataMgr_->SetCurrentLevel(levelIndex_ + 1);
}

void SWConector::CompletedLevel(bool skip) {
    // `levelIndex_` counts from 0 and the data manager from 1: at index 3, level 4 is recorded as
    // finished and level 5 is opened, while a skip just opens level 5. The index has to be set by
    // then, through `CurrentLevel` or `SetCurrentLevel`.
    if (!skip) dataMgr_->UnLockLevel(levelIndex_ + 1);
    dataMgr_->SkipLevel(levelIndex_ + 2);
    SWMessageManager::LogLevelCompleted(skip);
}

void SWConector::GetLevelRes(const std::string& lvName,
                             const Callback<std::optional<Template>>& completeAction) {
    SWResManager::LoadLevel("SW_" + lvName, completeAction);
}

SWResManager& SWConector::ResManager() {
    if (!resManager_) resManager_ = std::make_unique<SWResManager>();
    return *resManager_;
}

int SWConector::GetTipsCount() { return Host().Invoke(TIPS_GET).Find<int>().value_or(0); }

std::string SWConector::GetAbTest() {
    return Host().Invoke(ABTEST_GET, {"SW"}).Find<std::string>().value_or("A");
}

void SWConector::LoadNextLevel() {
    Kestrel::UIPanelManager::I().Notification(SWPlayPanel::kName, SWPlayPanel::NextLevel);
}

void SWConector::AddIncentiveListener(Callback<bool> action, bool invoke) {
    Host().AddIncentiveListener(std::move(action), invoke);
}

void SWConector::RemoveIncentiveListener(Ref<Object> owner) { Host().RemoveIncentiveListener(owner); }

void SWConector::ShowIncentiveVideo(const Callback<>& action, const Kestrel::Args& values) {
    // The lambda has no owner of its own, so it is given the action's.
    Host().ShowIncentiveVideo({action.Owner(),
                               [action](bool rewarded) {
                                   if (rewarded) action();
                               }},
                              values);
}

void SWConector::ShowInterstitialAds(int lvIndex, int scene) { Host().ShowInterstitialAds(lvIndex, scene); }
float SWConector::BannerHeight() { return Host().GetBannerHeight(); }
void SWConector::ShowBanner() { Host().ShowBanner(); }

}  // namespace tricklet::Spotwise
