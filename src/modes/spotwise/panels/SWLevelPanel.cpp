/*
 * Lays out the levels and the ad cards as one scrolling grid, but keeps nodes only for cells near
 * the window. UpdatePanel works out columns and rows, SpawnOptionData turns them into a list of
 * plain cell data with fixed positions, and FocuOption scrolls to the current level. From then on
 * PlaceCells compares that list with the window on each update, taking nodes from two pools and
 * parking those that have moved out. A cell's key ties its data to its node, and a node already
 * placed isn't filled again until it has been parked.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/MonoBase.h"
#include "framework/ObjPool.h"
#include "framework/ads/NativeAdManager.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"

namespace tricklet::Spotwise {

/// One cell of the grid: a level, or a card for another app.
struct OptionData final : Kestrel::INativeAdOption {
    // The level's name, or "position,pkg" for an ad. Placed cells are looked up by it, so two
    // cells with equal keys could not both be on show.
    std::string key;
    // Counted from 1; an ad leaves it at 0.
    int level = 0;
    std::optional<std::string> label;
    bool endMark = false;
    LevelState state = LevelState::None;
    /// The cell's middle in the list, y down from its top as negative values.
    Vec2 pos;
    // Set only while an ad card is placed. A sprite that arrives when it is null is dropped.
    Ref<Image> detailImg;
    bool isAd = false;

    void InitDisplay(const Sprite& sprite) override {
        if (detailImg) detailImg->SetSprite(sprite);
    }
};

/// A level's cell: its number, whether it is finished, open or locked, and for those that can be played
/// the picture of what is hidden in it.
class SWLevelOption : public Kestrel::MonoBase {
public:
    std::function<void(const std::string&, int)> btnClickCall;

    void Bind(Fields& f) override {
        f("bgImg", bgImg)("levelBg", levelBg)("subObj", subObj)("lockObj", lockObj)("newMark", newMark);
        f("subUnlockObj", subUnlockObj)("norContentObj", norContentObj)("targetObj", targetObj);
        f("skipAnimator", skipAnimator)("labelText", labelText)("endGuideText", endGuideText)("button",
                                                                                              button);
        f("targetImg", targetImg)("levelBgSprites", levelBgSprites)("bgSprites", bgSprites);
        f.State("key", curKey)("state", levelState);
    }

    using MonoBase::Init;
    // Cells are pooled, so each part is switched on or off explicitly; whatever is left out here
    // keeps the look of the level shown before.
    void Init(const std::string& key, const std::optional<std::string>& label, int index, LevelState state,
              std::function<void(const std::string&, int)> clickAction, bool isNew, bool endFlag) {
        btnClickCall = std::move(clickAction);
        curIndex = index;
        levelState = state;
        curKey = key;
        curLabel = label.value_or("");
        GetNode().SetName(key);
        SetActive(true);
        SetScale(1);
        newMark->SetActive(isNew);
        endGuideText->SetActive(endFlag);
        norContentObj->SetActive(!endFlag);
        if (endFlag) {
            endGuideText->SetText(SWLanguageManager::GetCommonText("guide_levelMax"));
        } else {
            // Without a label the number is used: level 7 reads "No.7".
            labelText->SetText(curLabel.empty() ? fmt::format("No.{}", index) : curLabel);
        }
        // The other states, None among them, show the lock.
        const bool reachable = state == LevelState::Unlock || state == LevelState::Skip;
        lockObj->SetActive(!reachable);
        subObj->SetActive(reachable);
        skipAnimator->SetActive(state == LevelState::Skip);
        subUnlockObj->SetActive(state == LevelState::Unlock);
        targetObj->SetActive(reachable);
        // Entry 1 of each sprite list is for playable levels, entry 0 for locked ones. If a list
        // is too short, the background stays as it was.
        const std::size_t look = reachable ? 1 : 0;
        if (look < bgSprites.size()) bgImg->SetSprite(bgSprites[look]);
        if (look < levelBgSprites.size()) levelBg->SetSprite(levelBgSprites[look]);
        if (targetObj->IsActiveSelf()) {
            // Hidden first, so that a level without a picture doesn't show the one its node had
            // before.
            targetImg->SetActive(false);
            if (const Sprite picture = SWConector::I().ResManager().LoadLevelTargetImage(key)) {
                targetImg->SetSprite(picture);
                targetImg->SetActive(true);
            }
        }
    }

protected:
    void Start() override {
        // Connected here and not in Init, which runs for each reuse and would add a listener every
        // time. The handler reads the fields when pressed, so it acts for the level now in the
        // cell, and a locked one ignores the press.
        button->onClick.Connect(this, [this] {
            if (levelState == LevelState::Unlock || levelState == LevelState::Skip)
                btnClickCall(curKey, curIndex);
        });
    }

private:
    Ref<Image> bgImg, levelBg, targetImg;
    Ref<Node> subObj, lockObj, newMark, subUnlockObj, norContentObj, targetObj, skipAnimator;
    Ref<Text> labelText, endGuideText;
    Ref<Button> button;
    std::vector<Sprite> levelBgSprites, bgSprites;
    std::string curKey, curLabel;
    int curIndex = 0;
    LevelState levelState = LevelState::None;
};
TRICKLET_COMPONENT(SWLevelOption);

/// A card for another app, among the levels.
class SWNativeAdOption : public Kestrel::MonoBase {
public:
    std::function<void(const std::shared_ptr<OptionData>&)> btnClickCall;

    void Bind(Fields& f) override { f("detailImg", detailImg)("button", button); }

    using MonoBase::Init;
    // The image is handed to the data before the sprite is asked for, because InitDisplay can't
    // show one without it. A repeated Init for the same app with no OnHide in between keeps the
    // sprite it has.
    void Init(const std::shared_ptr<OptionData>& data) {
        optionData = data;
        data->detailImg = detailImg;
        if (data->adData.pkg != lastPkg) Kestrel::NativeAdManager::I().SetSprite(data, data->adData);
        lastPkg = data->adData.pkg;
    }
    void OnHide() override {
        // Takes the image back from the data, so a sprite that comes late can't land in a card
        // that now shows another app. Clearing lastPkg makes the next Init ask for its sprite
        // again.
        if (optionData) optionData->detailImg = nullptr;
        lastPkg.clear();
    }

protected:
    void Start() override {
        button->onClick.Connect(this, [this] {
            if (btnClickCall && optionData) btnClickCall(optionData);
        });
    }

private:
    Ref<Image> detailImg;
    Ref<Button> button;
    std::shared_ptr<OptionData> optionData;
    std::string lastPkg;
};
TRICKLET_COMPONENT(SWNativeAdOption);

/// The mode's own level list: a grid that keeps only the cells near the window, with cards for other
/// apps where the ads ask to be.
class SWLevelPanel : public Kestrel::UIPanelBase {
public:
    static constexpr Vec2 OPTION_SIZE{446, 460};
    static constexpr float PAD_LEFT = 30, PAD_RIGHT = 30, SPACE_X = 30, SPACE_Y = 30;
    // A cell is kept while its middle is within this distance of the window. Half a cell is 230,
    // so it is placed 270 before its edge comes into view.
    static constexpr float OPTION_OFF_H = 500;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("tempTran", tempTran)("tAnchor", tAnchor)("bAnchor", bAnchor)("ScrollRect", ScrollRect);
        f("optionTemplate", optionTemplate)("adTemplate", adTemplate)("header", header)("titleText",
                                                                                        titleText);
        f.State("levels", levelNodes_);
    }

    void InitLayout() override {
        UIPanelBase::InitLayout();
        // A negative inset counts as none. With an inset of 60 the header goes to -174 and the
        // viewport's top to -248.
        const float top = std::max(Kestrel::UIPanelManager::I().GetSafeAreaTop(), 0.f);
        header->SetAnchoredPosition({0, -114 - top});
        Node& viewport = *ScrollRect->Viewport();
        viewport.SetOffsetMax({0, -114 - top - 74});
        viewport.SetOffsetMin({0, 188});
    }

    bool Escape() override { return false; }

protected:
    void UpdateText() override { titleText->SetText(SWLanguageManager::GetCommonText("Theme_title_find")); }

    void Initialized() override {
        optionPool = Kestrel::ObjPool<SWLevelOption>(optionTemplate);
        adOptionPool = Kestrel::ObjPool<SWNativeAdOption>(adTemplate);
    }

    void UpdatePanel() override {
        // PlaceCells leaves placed cells alone, so they must be parked first or they would go on
        // showing old states and positions.
        Clear();
        SWDataManager& data = SWDataManager::I();
        const int n = data.LevelCount();
        const std::vector<Kestrel::NativeAdData> ads = Kestrel::NativeAdManager::I().GetAdDatas(n);
        const float width = GetNode().Size().x;
        // One gap is added to the free width because the last column needs none after it. At a
        // width of 1080, 1050 / 476 gives 2 columns. At least one is kept, since COL is the
        // divisor for the rows.
        COL = std::max(1, static_cast<int>(std::floor((width - PAD_LEFT - PAD_RIGHT + SPACE_X) /
                                                      (OPTION_SIZE.x + SPACE_X))));
        // Rounds up: ten levels and one ad in 2 columns make 6 rows, which are 6 * 490 - 30 = 2910
        // high.
        ROW = (n + static_cast<int>(ads.size()) + COL - 1) / COL;
        Node& contentNode = *ScrollRect->Content();
        const float viewport = ScrollRect->Viewport()->Size().y;
        contentNode.SetHeight(
            std::max((OPTION_SIZE.y + SPACE_Y) * static_cast<float>(ROW) - SPACE_Y, viewport));
        // COL has to be known by now, and FocuOption after it needs both the content's height and
        // the finished list.
        SpawnOptionData(ads, width);
        FocuOption(SWConector::I().CurrentLevel());
        UIPanelBase::UpdatePanel();
    }

    void OnUpdate() override { PlaceCells(); }

    void OnHide() override {
        UIPanelBase::OnHide();
        Clear();
    }

private:
    void SpawnOptionData(const std::vector<Kestrel::NativeAdData>& ads, float width) {
        OptionDataList.clear();
        const int n = SWDataManager::I().LevelCount();
        levelNodes_.assign(n, Ref<Node>());
        if (n == 0) return;
        const auto cols = static_cast<float>(COL);
        // The middle of the first column, with the whole grid centred. For 1080 and 2 columns it
        // is 540 - 461 + 223 = 302; the second column is at 778, equally far from the other edge.
        const float x0 =
            width / 2 - (cols * OPTION_SIZE.x / 2 + (cols - 1) * SPACE_X / 2) + OPTION_SIZE.x / 2;
        const std::vector<std::string>& order = SWDataManager::I().LevelList();
        int level = 1;
        std::size_t ad = 0;
        for (int r = 0; level <= n; ++r) {
            for (int c = 0; c < COL && level <= n; ++c) {
                auto cell = std::make_shared<OptionData>();
                // An ad goes in front of the level whose number is its position and doesn't use
                // that number up. With 2 columns and an ad at 3, the rows are 1, 2, then the ad,
                // 3. Only the next ad is compared, so the ads must come in rising order of
                // position. The loop ends with the last level.
                if (ad < ads.size() && ads[ad].position == level) {
                    cell->adData = ads[ad];
                    cell->isAd = true;
                    cell->key = fmt::format("{},{}", ads[ad].position, ads[ad].pkg);
                    ++ad;
                } else {
                    cell->key = order[level - 1];
                    cell->level = level;
                    cell->state = SWDataManager::I().StateOf(level);
                    ++level;
                }
                // The first row's middle is at -230, the second's at -720.
                cell->pos = {x0 + (OPTION_SIZE.x + SPACE_X) * static_cast<float>(c),
                             -OPTION_SIZE.y / 2 - (OPTION_SIZE.y + SPACE_Y) * static_cast<float>(r)};
                OptionDataList.push_back(std::move(cell));
            }
        }
    }

    void FocuOption(const std::string& lvName) {
        const auto cell = std::ranges::find(OptionDataList, lvName, &OptionData::key);
        if (cell == OptionDataList.end()) return;
        Node& contentNode = *ScrollRect->Content();
        // With h 2910, v 1400 and a cell in the third row at -1210, b is 2910 - 1210 - 230 = 1470
        // and the content moves up by 740. In the first row b is cut from 2450 to 2210, which
        // gives 0. The inner max keeps clamp's upper bound from falling below its lower one.
        const float h = contentNode.Size().y, v = ScrollRect->Viewport()->Size().y;
        // b is how far above the content's bottom the window's middle comes, kept within the content.
        const float b = std::clamp(h + (*cell)->pos.y - OPTION_SIZE.y / 2, v / 2, std::max(h - v / 2, v / 2));
        // The content hangs from the window's top edge: it moves up by what lies above the window.
        contentNode.SetAnchoredPosition({0, h - b - v / 2});
    }

    void PlaceCells() {
        if (OptionDataList.empty()) return;
        Node& contentNode = *ScrollRect->Content();
        // The two anchors mark the window's edges. Taken into the content's space and less
        // topEdge, they are on the same scale as the cells' pos.y, which is 0 at the top and falls
        // downwards.
        const float top = contentNode.ToLocal(tAnchor->Position()).y;
        const float bottom = contentNode.ToLocal(bAnchor->Position()).y;
        // The content's own space has its origin at its pivot, the top edge.
        const float topEdge = contentNode.LocalRect().max.y;
        for (const std::shared_ptr<OptionData>& cell : OptionDataList) {
            const float y = cell->pos.y;
            const bool out = top - topEdge < y - OPTION_OFF_H || bottom - topEdge > y + OPTION_OFF_H;
            const auto placed = cells_.find(cell->key);
            if (out) {
                // The key is copied because Park erases this map entry first and goes on using the
                // key after that.
                if (placed != cells_.end()) Park(std::string(placed->first));
                continue;
            }
            if (placed != cells_.end()) continue;
            if (cell->isAd) {
                const Ref<SWNativeAdOption> option = adOptionPool.PopOne();
                Place(option->GetNode(), cell->pos);
                option->Init(cell);
                option->btnClickCall = [this](const std::shared_ptr<OptionData>& data) {
                    AdOptionClick(data);
                };
                adCells_[cell->key] = option;
                cells_[cell->key] = &option->GetNode();
            } else {
                const Ref<SWLevelOption> option = optionPool.PopOne();
                Place(option->GetNode(), cell->pos);
                option->Init(
                    cell->key, cell->label, cell->level, cell->state,
                    [this](const std::string& lvName, int) { OptionClick(lvName); }, false, cell->endMark);
                levelCells_[cell->key] = option;
                cells_[cell->key] = &option->GetNode();
                // Level numbers start at 1, the list at 0.
                levelNodes_[cell->level - 1] = &option->GetNode();
            }
        }
    }

    // The anchors are set to the content's top left corner before the position, which is measured
    // from them and matches how pos was worked out.
    void Place(Node& cell, Vec2 pos) {
        cell.SetParent(ScrollRect->Content(), Keep::LocalPose);
        cell.SetActive(true);
        cell.SetScale(1);
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetAnchoredPosition(pos);
    }

    // Undoes all that PlaceCells recorded for one key. The node is cleared from levelNodes_ and
    // moved under tempTran before it goes back to its pool, and an unknown key does nothing.
    void Park(const std::string& key) {
        cells_.erase(key);
        if (const auto level = levelCells_.find(key); level != levelCells_.end()) {
            std::ranges::replace(levelNodes_, Ref<Node>(&level->second->GetNode()), Ref<Node>());
            level->second->GetNode().SetParent(tempTran, Keep::LocalPose);
            optionPool.PushOne(level->second);
            levelCells_.erase(level);
        } else if (const auto ad = adCells_.find(key); ad != adCells_.end()) {
            // Cuts the link between the card's image and its data before another ad can take the
            // card.
            ad->second->OnHide();
            ad->second->GetNode().SetParent(tempTran, Keep::LocalPose);
            adOptionPool.PushOne(ad->second);
            adCells_.erase(ad);
        }
    }

    void Clear() {
        // Walks over a copy, as Park removes entries from cells_ itself.
        for (const auto& [key, node] : std::map(cells_)) Park(key);
    }

    void OptionClick(const std::string& lvName) {
        Close();
        Kestrel::UIPanelManager::I().ShowPanel(SWConector::kModuleType, SWPlayPanel::kName, {lvName});
    }

    void AdOptionClick(const std::shared_ptr<OptionData>& data) {
        // A press counts only while the ad's card is still placed.
        if (adCells_.contains(data->key)) Kestrel::NativeAdManager::I().NativeAdClick(data);
    }

    Ref<Node> tempTran, tAnchor, bAnchor, header;
    Ref<ScrollView> ScrollRect;
    Ref<Text> titleText;
    Template optionTemplate, adTemplate;
    Kestrel::ObjPool<SWLevelOption> optionPool;
    Kestrel::ObjPool<SWNativeAdOption> adOptionPool;
    std::map<std::string, Ref<SWLevelOption>> levelCells_;
    std::map<std::string, Ref<SWNativeAdOption>> adCells_;
    // Holds the node of each placed cell of either kind; its key is also in levelCells_ or
    // adCells_. PlaceCells and Park must change them together.
    std::map<std::string, Ref<Node>> cells_;
    /// The cell of each level, by its number less one, while it is placed; for the driver.
    std::vector<Ref<Node>> levelNodes_;
    std::vector<std::shared_ptr<OptionData>> OptionDataList;
    int COL = 1, ROW = 0;
};
TRICKLET_COMPONENT(SWLevelPanel);

}  // namespace tricklet::Spotwise
