#include "modes/template/home/HomeListBase.h"

#include <set>

#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/template/home/HomeItemAd.h"

namespace tricklet::Modes {

std::map<int, HostSDK::NativeAdData> PlaceAds(const std::vector<HostSDK::NativeAdData>& ads, int levelCount) {
    std::map<int, HostSDK::NativeAdData> byCell;
    for (const auto& ad : ads) {
        const bool leavesNoGap = ad.position >= 0 && ad.position <= levelCount + std::ssize(byCell);
        if (leavesNoGap) byCell.emplace(ad.position, ad);
    }
    return byCell;
}

void HomeListBase::Bind(Fields& f) {
    f("page", page)("listObj", listObj)("gameObj", gameObj)("items", items)("adItems", adItems);
}

void HomeListBase::Awake() { Link().onLevelResets.Connect(this, &HomeListBase::OnOnLevelReset); }

void HomeListBase::Start() {
    std::set names(items.begin(), items.end());
    names.insert(adItems.begin(), adItems.end());
    for (const std::string& name : names) {
        const auto keep = [this, name, wanted = names.size()](const Template& card) {
            templates_[name] = card;
            if (templates_.size() == wanted) OnTemplatesLoaded();
        };
        Mode().loader.LoadRes<Template>(Mode().paths.GetItemPath(name), {this, keep});
    }
    StartRoutine(BuildWhenInSight());
}

void HomeListBase::Update() { page->SetActive(gameObj->ChildCount() == 0); }

// At the end of the step, when its tweens have closed what was in front, so that the frame that first
// shows the list shows its cards. Behind the loading screen they wait: the application asks for a level,
// when it goes straight on to one, as that screen closes.
Routine HomeListBase::BuildWhenInSight() {
    while (!built_) {
        co_yield EndOfStep{};
        if (!IsGameOpen() && !Kestrel::UIPanelManager::I().CheckPanelShow("LoadingPanel")) BuildListIfDue();
    }
}

void HomeListBase::ShowCards() {
    BuildListIfDue();
    page->SetActive(true);
}

void HomeListBase::OnTemplatesLoaded() {
    templatesLoaded_ = true;
    // A level asked for before the list was there opens first: the cards behind it wait until it has gone,
    // so that they do not hold its opening up.
    if (const auto asked = std::exchange(resetLevel_, {})) OnOnLevelReset(*asked);
}

void HomeListBase::BuildListIfDue() {
    if (!templatesLoaded_ || std::exchange(built_, true)) return;
    const int levelCount = Mode().build.GetResListCount();
    const auto ads = PlaceAds(Kestrel::NativeAdManager::I().GetAdDatas(levelCount), levelCount);
    for (int cell = 0; cell < levelCount + std::ssize(ads); ++cell) {
        if (ads.contains(cell)) {
            CardTemplate(adItems, cell).Instantiate<HomeItemAd>(listObj)->SetAdData(ads.at(cell));
            continue;
        }
        const int listIndex = static_cast<int>(cards_.size());
        const auto card = CardTemplate(items, cell).Instantiate<HomeItemBase>(listObj);
        card->GetNode().SetName(fmt::format("card{}", listIndex + 1));
        card->SetItemInfo(Mode().build.GetItemBean(listIndex).value());
        card->SetOnClickItemCallback({this, &HomeListBase::OnClickItem});
        cards_.push_back(card);
    }
    UpHomeList(Mode().prefs.GetCurLevel());
    Layouts::Rebuild(listObj->Parent());
    OnListBuilt();
}

Template HomeListBase::CardTemplate(const std::vector<std::string>& names, int cell) const {
    return templates_.at(names.at(cell % names.size()));
}

void HomeListBase::UpHomeList(int level) {
    for (const auto& card : cards_) card->FixViewState(level);
}

void HomeListBase::OnClickItem(int listIndex) {
    Mode().audio.Click();
    if (listIndex > Mode().prefs.GetCurLevel() || IsGameOpen()) return;
    isLoading_ = true;
    Mode().OpenGame(gameObj, Mode().build.GetItemBean(listIndex).value(),
                    {this, [this](bool) { isLoading_ = false; }});
}

void HomeListBase::OnOnLevelReset(int listIndex) {
    if (!templatesLoaded_) {
        resetLevel_ = listIndex;
        return;
    }
    if (Mode().build.GetItemBean(listIndex)) OnClickItem(listIndex);
    if (!IsGameOpen()) {
        BuildListIfDue();
        OnLevelRefused();
    }
}

}  // namespace tricklet::Modes
