/*
 * Builds the level grid as plain data first and as cells second. UpdatePanel parks the old cells,
 * lists the entries, gives each a position and scrolls to the current level. OnUpdate then
 * compares the positions with the view, and borrows cells from the pools or returns them. The maps
 * of cells in use are keyed by the entries' addresses, so cells must be parked before the entry
 * list is cleared.
 */
#include "level/list/LevelPanel.h"

#include "app/progress/UserDataManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

using Kestrel::NativeAdManager;
using Kestrel::UIPanelManager;

/// What the home screen's header and its tab bar take of the screen.
constexpr float kHeaderHeight = 114 + 74, kTabBarHeight = 188;

// The unlocked list is asked first, so a level that is in both lists counts as unlocked. A level
// in neither is locked.
LevelState StateOfLevel(int level) {
    const UserData& progress = UserDataManager::I().GetUserData();
    if (std::ranges::count(progress.UnlockLvs(LevelType::normal), level) > 0) return LevelState::Unlock;
    if (std::ranges::count(progress.SkipLvs(LevelType::normal), level) > 0) return LevelState::Skip;
    return LevelState::Lock;
}

}  // namespace

TRICKLET_COMPONENT(LevelPanel);

void LevelPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("topBgRect", topBgRect)("tempTran", tempTran)("tAnchor", tAnchor)("bAnchor", bAnchor);
    f("ScrollRect", ScrollRect)("optionPrefab", optionPool)("adOptionPrefab", adOptionPool);
}

void LevelPanel::InitLayout() {
    UIPanelBase::InitLayout();
    ScrollRect->Viewport()->SetOffsets({0, kTabBarHeight},
                                       {0, -kHeaderHeight - UIPanelManager::I().GetSafeAreaTop()});
    topBgRect->SetScale(UIPanelManager::RealCanvasSize().x / UIPanelManager::StandardSize.x);
}

void LevelPanel::UpdatePanel() {
    // This has to come before SpawnOptionData, which frees the entries: the maps would otherwise
    // keep dangling keys, and the cells would not return to their pools.
    for (const Entry& entry : OptionDataList) ParkCell(*entry);
    const LevelManager& levels = LevelManager::I();
    const int trialCount = static_cast<int>(levels.Lists().TrialInfoList().size());
    SpawnOptionData(NativeAdManager::I().GetAdDatas(levels.LevelMax() + trialCount));
    LayOutGrid();
    // A plain level's key is its number as text, which is what is looked up here.
    FocuOption(std::to_string(UserDataManager::I().GetUserData().CurLevel(LevelType::normal)));
    // Brings up the cells for the new scroll position within this same call.
    OnUpdate();
    UIPanelBase::UpdatePanel();
}

// The entries

void LevelPanel::SpawnOptionData(const std::vector<Kestrel::NativeAdData>& ads) {
    OptionDataList.clear();
    const auto add = [this](std::string key, int level) -> OptionData& {
        OptionData& entry = *OptionDataList.emplace_back(std::make_shared<OptionData>());
        entry.key = std::move(key);
        entry.level = level;
        return entry;
    };

    const int levelMax = LevelManager::I().LevelMax();
    for (int level = 1; level <= levelMax; ++level) {
        // What stands before a level is added ahead of it: with a trial and an advert at 5, the
        // order is trial, advert, level 5.
        for (const TrialInfo& trial : LevelManager::I().Lists().TrialInfoList()) {
            if (trial.level != level) continue;
            OptionData& entry = add(trial.name, level);
            entry.label = LevelLists::TrialTitle(trial.index);
            entry.state = UserDataManager::I().GetTrailStatus(trial.name);
        }
        for (const Kestrel::NativeAdData& ad : ads) {
            if (ad.position == level) add(fmt::format("{},{}", level, ad.pkg), level).adData = ad;
        }
        OptionData& entry = add(std::to_string(level), level);
        entry.state = StateOfLevel(level);
        entry.endMark = level == levelMax;
    }
}

void LevelPanel::LayOutGrid() {
    const Vec2 pitch = OPTION_SIZE + Vec2{SPACE_X, SPACE_Y};
    const float width = Size().x;
    // Only the gaps between columns count, so n columns need one gap less than n pitches; adding
    // one gap makes the division exact. A width of 1080 gives (1080 - 60 + 30) / 501, so 2
    // columns. A very narrow panel still gets one.
    const int columns = std::max(1, static_cast<int>((width - PAD_LEFT - PAD_RIGHT + SPACE_X) / pitch.x));
    const int count = static_cast<int>(OptionDataList.size());
    // Rounds up, so 7 entries in 2 columns take 4 rows.
    const int rows = (count + columns - 1) / columns;
    // The last row has no gap below it: 4 rows take 4 * 496 - 30 = 1954. The content is at least
    // as high as the viewport, on which the limits in FocuOption rely.
    ScrollRect->Content()->SetHeight(std::max(pitch.y * rows - SPACE_Y, ScrollRect->Viewport()->Size().y));

    // Positions are the middles of cells, measured from the content's top left corner, with y
    // falling downwards. The columns are centred: at a width of 1080 two of them stand at 289.5
    // and 790.5.
    const Vec2 first{(width - pitch.x * (columns - 1)) / 2, -OPTION_SIZE.y / 2};
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        OptionDataList[i]->pos = first + Vec2{pitch.x * column, -pitch.y * row};
    }
}

void LevelPanel::FocuOption(const std::string& key) {
    const auto found = std::ranges::find(OptionDataList, key, &OptionData::key);
    if (found == OptionDataList.end()) return;
    // The content hangs by its lower edge from the middle of the viewport.
    const float height = ScrollRect->Content()->Size().y, halfView = ScrollRect->Viewport()->Size().y / 2;
    // The height of the entry's lower edge above the content's bottom. For the first row of a
    // content 1954 high it is 1954 - 233 - 233 = 1488.
    const float aboveBottom = height + (*found)->pos.y - OPTION_SIZE.y / 2;
    ScrollRect->StopMovement();
    // The limits keep the content's ends from coming inside the view. With a view of 1200 and a
    // content of 1954 the range is 600 to 1354, so 1488 becomes 1354.
    ScrollRect->Content()->SetAnchoredPosition(
        {0, -std::max(std::min(aboveBottom, height - halfView), halfView)});
}

// The cells

void LevelPanel::OnUpdate() {
    const Ref<Node> content = ScrollRect->Content();
    // Local points are measured from the content's lower edge but entries from its top, so the
    // height is taken off before the two are compared.
    const float top = content->ToLocal(tAnchor->Position()).y - content->Size().y + OPTION_OFF_H;
    const float bottom = content->ToLocal(bAnchor->Position()).y - content->Size().y - OPTION_OFF_H;
    for (const Entry& entry : OptionDataList) {
        if (entry->pos.y > top || entry->pos.y < bottom) {
            ParkCell(*entry);
        } else if (!optionPair.contains(&*entry) && !adOptionPair.contains(&*entry)) {
            ShowCell(entry);
        }
    }
}

void LevelPanel::ShowCell(const Entry& entry) {
    if (entry->IsAd()) {
        // The cell is entered in the map as it is taken from the pool, so the next OnUpdate finds
        // it and does not take a second one.
        const Ref<NativeAdOption> cell = adOptionPair[&*entry] = adOptionPool.PopOne();
        Place(*cell, *entry);
        cell->Init(entry);
        cell->SetClickCall({this, &LevelPanel::AdOptionClick});
    } else {
        const Ref<LevelOption> cell = optionPair[&*entry] = optionPool.PopOne();
        Place(*cell, *entry);
        // A missing label becomes an empty one, which makes the cell act as a plain level.
        cell->Init(entry->key, entry->label.value_or(""), entry->level, entry->state,
                   {this, &LevelPanel::OptionClick}, false, entry->endMark);
    }
}

void LevelPanel::Place(MonoBase& cell, const OptionData& entry) const {
    Node& node = cell.GetNode();
    node.SetName(entry.key);
    node.SetParent(ScrollRect->Content(), Keep::LocalPose);
    // Anchors the cell to the content's top left corner, from which LayOutGrid measures.
    node.SetAnchors({0, 1}, {0, 1});
    node.SetScale(1);
    node.SetAnchoredPosition(entry.pos);
}

// Extracting from the map finds and removes the cell in one step. An entry without a cell is left
// alone, so callers may pass any entry, and both maps can be tried without asking which kind it
// is.
void LevelPanel::ParkCell(const OptionData& entry) {
    const auto park = [&](auto& inUse, auto& pool) {
        const auto used = inUse.extract(&entry);
        if (!used) return;
        used.mapped()->OnHide();
        used.mapped()->GetNode().SetParent(tempTran, Keep::LocalPose);
        pool.PushOne(used.mapped());
    };
    park(optionPair, optionPool);
    park(adOptionPair, adOptionPool);
}

void LevelPanel::OptionClick(const std::string& name, int level) {
    LevelManager::I().ShowLevel(LevelType::normal, level, name);
}

void LevelPanel::AdOptionClick(const Entry& entry) {
    if (adOptionPair.contains(&*entry)) NativeAdManager::I().NativeAdClick(entry);
}

}  // namespace tricklet
