/*
 * Fills a grid with one cell for each level of a theme, slips advertising cards in between, and
 * scrolls to the level the player has come to. Show stores the type and, for the find mode, the
 * levels passed in; other themes' levels are read from the saved progress at each update.
 * UpdatePanel then decorates, builds and focuses in that order, since focusing measures the
 * finished grid. Cells and cards come from pools and wait under tempTran between uses. A tap
 * closes the panel and starts the level.
 */
#include <limits>

#include "app/MainSubType.h"
#include "app/progress/UserDataManager.h"
#include "app/services/promotion/NativeAdOption.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "themes/ThemeEvents.h"
#include "themes/ThemeManager.h"
#include "themes/modules/StandaloneModes.h"
#include "themes/panels/PooledCells.h"
#include "themes/panels/ThemeLevelOption.h"
#include "themes/panels/ThemeLogo.h"

namespace tricklet {
namespace {

using Kestrel::NativeAdManager;
using Kestrel::UIPanelManager;

/// From the top of the safe area to the middle of the top bar.
constexpr float kHeaderDrop = 114;
/// The room above the first row, for the picture and the title.
constexpr float kLogoRoom = 920, kFestivalLogoRoom = 980;

/// The levels of one set, and how far the player is with each.
struct LevelSet {
    int count = 0;
    // Level numbers as they stand on the cells, from 1 up.
    std::vector<int> solved, reached;

    static LevelSet Of(LevelType type) {
        const UserData& progress = UserDataManager::I().GetUserData();
        return {LevelManager::I().LevelMax(type), progress.UnlockLvs(type), progress.SkipLvs(type)};
    }

    // Being solved outranks being reached. With solved {1, 2} and reached {2, 3}, level 2 gives
    // Unlock, level 3 gives Skip and level 4 gives Lock.
    LevelState StateOf(int number) const {
        if (std::ranges::count(solved, number)) return LevelState::Unlock;
        return std::ranges::count(reached, number) ? LevelState::Skip : LevelState::Lock;
    }
};

/// The level grid of a theme. Shown with [LevelType]; the find mode adds [count, solved, reached].
class ThemeLevelPanel : public Kestrel::UIPanelBase {
    Ref<Image> bgImg;
    Ref<ThemeLogo> logo;
    Ref<Text> titleText;
    Ref<Node> topRect, tempTran, swBgs, sfBgs;
    Ref<Button> backBtn;
    Ref<ScrollView> ScrollRect;
    Ref<LayoutGroup> optionContent;
    PooledCells<ThemeLevelOption> options;
    PooledCells<NativeAdOption> adOptions;

    LevelType CurLevelType = LevelType::normal;
    // Kept from one showing to the next: a Show with the type alone leaves it untouched, so the
    // grid can be built again from the figures last received.
    LevelSet findModeLevels;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("bgImg", bgImg)("swBgs", swBgs)("sfBgs", sfBgs)("logo", logo)("titleText", titleText);
        f("topRect", topRect)("backBtn", backBtn)("ScrollRect", ScrollRect)("optionContent", optionContent);
        f("optionPrefab", options)("adOptionPrefab", adOptions)("tempTran", tempTran);
    }

    void Initialized() override { backBtn->onClick.Connect(this, &ThemeLevelPanel::BackBtnClick); }

    void InitLayout() override {
        UIPanelBase::InitLayout();
        // Down is negative here. With a safe area inset of 60, the bar's middle sits at -174.
        topRect->SetAnchoredPosition({0, -kHeaderDrop - UIPanelManager::I().GetSafeAreaTop()});
    }

    void Show(const Kestrel::Args& para) override {
        using Numbers = std::vector<int>;
        // The type and the levels are in place before the base class's Show, so that an update it
        // sets off finds them.
        CurLevelType = para.Get<LevelType>(0);
        if (para.Count() > 1) findModeLevels = {para.Get<int>(1), para.Get<Numbers>(2), para.Get<Numbers>(3)};
        UIPanelBase::Show(para);
    }

    void UpdatePanel() override {
        Kestrel::KestrelConector::I().HideBanner();
        Decorate();
        BuildCells(IsFindMode() ? findModeLevels : LevelSet::Of(CurLevelType));
        Focus(LevelToFocus());
        ThemeManager::I().CheckThemeReward(CurLevelType);
        ReportThemeEntered(CurLevelType);
        UIPanelBase::UpdatePanel();
    }

    void UpdateText() override { titleText->SetText(ThemeOf(CurLevelType).title.Get()); }

    bool Escape() override {
        BackBtnClick();
        return true;
    }

    bool IsFindMode() const { return CurLevelType == LevelType::spotwise; }
    bool IsFestival() const { return CurLevelType == LevelType::springFestival; }

    void Decorate() {
        bgImg->SetColor(ThemeOf(CurLevelType).background);
        logo->Show(CurLevelType);
        swBgs->SetActive(IsFindMode());
        sfBgs->SetActive(IsFestival());
        // The present padding is taken and only its top replaced, so the other three sides keep
        // their values.
        Insets padding = optionContent->Padding();
        padding.top = IsFestival() ? kFestivalLogoRoom : kLogoRoom;
        optionContent->SetPadding(padding);
    }

    void BuildCells(const LevelSet& levels) {
        // The cards are told to hide while the pool still lists them as shown; Clear empties that
        // list.
        for (const Ref<NativeAdOption> card : adOptions.Shown()) card->OnHide();
        adOptions.Clear(tempTran);
        options.Clear(tempTran);

        const auto ads = NativeAdManager::I().GetAdDatas(levels.count);
        auto ad = ads.begin();
        for (int number = 1; number <= levels.count; ++number) {
            // A card goes in front of the level whose number is its position. Positions 3, 3 and 7
            // put two cards before level 3 and one before level 7. The iterator only moves
            // forward, so this relies on positions in ascending order, from 1.
            for (; ad != ads.end() && ad->position == number; ++ad) AddAdCard(*ad);
            options.Add(optionContent)->Init(number, levels.StateOf(number), {this, [this, number] {
                                                                                  Play(number);
                                                                              }});
        }
        // Focus reads the cells' positions and the content's height straight afterwards, so the
        // layout has to be worked out now.
        Layouts::Rebuild(optionContent);
    }

    void AddAdCard(const Kestrel::NativeAdData& ad) {
        const auto entry = std::make_shared<OptionData>();
        entry->adData = ad;
        const Ref<NativeAdOption> card = adOptions.Add(optionContent);
        card->SetClickCall(
            {this, [](const NativeAdOption::Entry& tapped) { NativeAdManager::I().NativeAdClick(tapped); }});
        card->Init(entry);
    }

    int LevelToFocus() const {
        const int current = UserDataManager::I().GetUserData().CurLevel(CurLevelType);
        // Beyond the grid, as only a damaged save puts it, nothing is focused; and nothing overflows.
        if (current >= std::numeric_limits<int>::max()) return current;
        // For the find mode and the festival the stored number is one below the cell's: a stored 4
        // focuses cell 5, while in other themes it focuses cell 4.
        return IsFindMode() || IsFestival() ? current + 1 : current;
    }

    /// Brings a level as near to the middle of the screen as the grid's ends allow.
    void Focus(int number) {
        // Also the resting place when the number is outside the grid, as in an empty one, where no
        // cell can be looked up.
        ScrollRect->ScrollToTop();
        if (number < 1 || number > std::ssize(options.Shown())) return;
        const float view = ScrollRect->Viewport()->Size().y;
        const float range = optionContent->Size().y - view;
        // options holds level cells alone, so number - 1 is the right index however many cards
        // stand between them. Heights fall below zero down the content, hence the sign.
        const float depth = -options.Shown()[number - 1]->GetNode().LocalPosition().y;
        // Position 1 is the top and 0 the bottom. With a view of 1000 and content of 3000 the
        // range is 2000: a cell at depth 1500 gives (1500 - 500) / 2000 = 0.5, hence 0.5, and one
        // at depth 200 is clamped to the top. If everything fits, the range is not positive, and
        // the division is skipped.
        if (range > 0) ScrollRect->SetVerticalPosition(1 - std::clamp((depth - view / 2) / range, 0.f, 1.f));
    }

    void Play(int number) {
        Close();
        if (IsFindMode()) {
            // The play panel is given the level counted from 0, so cell 1 passes 0.
            UIPanelManager::I().ShowPanel(IFindMode::kPanelModule, "SWPlayPanel", {number - 1});
        } else {
            LevelManager::I().ShowLevel(CurLevelType, number);
        }
    }

    void BackBtnClick() {
        Close();
        UIPanelManager::I().ShowPanel("MainPanel", {MainSubType::theme});
        ReportThemeLeft(CurLevelType);
    }
};

}  // namespace

TRICKLET_COMPONENT(ThemeLevelPanel);

}  // namespace tricklet
