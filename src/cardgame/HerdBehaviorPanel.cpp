/*
 * Plays the card game on screen: it builds a map, moves tapped cards to the bar, and runs the
 * clock, the tools and the ends of a game. The rules are in table_, and optionPair ties each card
 * to its widget, so a change to the table must be followed by the matching change to the widgets.
 * CreateMap deals and GameStart opens play; a tap takes the card from the table at once, but the
 * bar is judged when its last flight lands, in SlotMoveCompleted. gameStatus is 1 in play and 2
 * after the end; a tool is 0 when it must be obtained, 1 when ready and 2 when used.
 */
#include "cardgame/HerdBehaviorPanel.h"

#include <cmath>
#include <ranges>

#include "app/MainSubType.h"
#include "app/audio/AudioManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/ui/UIManager.h"
#include "app/util/CaptureHelper.h"
#include "cardgame/CardSolver.h"
#include "cardgame/HBData.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"
#include "themes/modules/ExThemeSceneManager.h"

namespace tricklet {
namespace {

// A cell is half a card wide, so cards in neighbouring cells overlap by half.
constexpr float kGridStep = HerdBehaviorPanel::CardSize / 2;
/// Each card of a side heap lies this much further along the fan than the one below it.
constexpr float kFanStep = 10;

std::string Sdk(std::string_view key) { return HostSDK::I18n::GetText(std::string(key)); }

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }

/// Minutes and seconds, each of at least two digits: 07:05.
std::string ClockText(float seconds) {
    const int s = static_cast<int>(seconds);
    const auto two = [](int value) { return value < 10 ? fmt::format("0{}", value) : std::to_string(value); };
    return two(s / 60) + ":" + two(s % 60);
}

/// The way a heap of each layout fans out.
Vec2 FanOf(int layout) {
    switch (layout) {
        case 1: return {-kFanStep, 0};
        case 2: return {0, kFanStep};
        case 3: return {0, -kFanStep};
        default: return {kFanStep, 0};
    }
}

// Starts inside out, so that the first card sets all four edges. Grow takes a centre and adds half
// a card on each side.
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;

    void Grow(Vec2 centre) {
        constexpr float half = HerdBehaviorPanel::CardSize / 2;
        minX = std::min(minX, centre.x - half);
        maxX = std::max(maxX, centre.x + half);
        minY = std::min(minY, centre.y - half);
        maxY = std::max(maxY, centre.y + half);
    }
};

}  // namespace

TRICKLET_COMPONENT(HerdBehaviorPanel);

void HerdBehaviorPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("tempTran", tempTran)("gameCon", gameCon)("gameCenter", gameCenter)("chessBoardCon", chessBoardCon);
    f("borderAnchors", borderAnchors)("slotCon", slotCon)("slotAnchors", slotAnchors)("removeCon", removeCon);
    f("removeAnchors", removeAnchors)("tutHandRect", tutHandRect)("completedCon", completedCon);
    f("oclockText", oclockText)("titleText", titleText)("comLvTitleText", comLvTitleText);
    f("comTitleText", comTitleText)("comGuideText", comGuideText)("comNormalText", comNormalText);
    f("comDelText", comDelText)("captureTitle1", captureTitle1)("captureTitle2", captureTitle2);
    f("levelMark2", levelMark2)("levelMarkSps", levelMarkSps);
    f("shuffeMark", shuffeMark)("removeMark", removeMark)("revokeMark", revokeMark);
    f("redMarkRevoke", redMarkRevoke)("redMarkRemove", redMarkRemove)("redMarkShuffe", redMarkShuffe);
    f("shuffeBtn", shuffeBtn)("removeSlotBtn", removeSlotBtn)("revokeBtn", revokeBtn)("backBtn", backBtn);
    f("restartBtn", restartBtn)("comLvBtn", comLvBtn)("comDelBtn", comDelBtn)("comMenuBtn", comMenuBtn);
    f("topContent", topContent)("topContent2", topContent2)("bottomContent", bottomContent);
    f("captureRect", captureRect)("captureHelperObj", captureHelperObj);
    f("cardOption", cardOption)("effectOption", effectOption);
    f.State("gameStatus", gameStatus)("curLevel", curLevel)("tweenFlag", tweenFlag)("nextCard", nextCard);
    f.State("revokeState", revokeFlag)("removeState", removeFlag)("shuffeState", shuffeFlag);
    f.State("resurgenceState", resurgenceFlag)("timmer", timmer)("strayCard", strayCard);
    f.State("days", HBDataManager::I().HBSaveData().days)("slotCount", slotCount_);
}

void HerdBehaviorPanel::Initialized() {
    backBtn->onClick.Connect(this, &HerdBehaviorPanel::BackBtnClick);
    revokeBtn->onClick.Connect(this, [this] { ToolClick(Revoke); });
    removeSlotBtn->onClick.Connect(this, [this] { ToolClick(Remove); });
    shuffeBtn->onClick.Connect(this, [this] { ToolClick(Shuffe); });
    comLvBtn->onClick.Connect(this, [this] { LeaveTo(int(MainSubType::listNormal)); });
    comMenuBtn->onClick.Connect(this, [this] { LeaveTo(int(MainSubType::theme)); });
    comDelBtn->onClick.Connect(this, [this] {
        // LeaveTo destroys this panel, so the rest of the handler must not use a member. The
        // notice comes second because it is meant for the main panel that LeaveTo shows.
        LeaveTo(int(MainSubType::theme));
        Panels().Notification("MainPanel", MainNotice::TapDetectiveTab);
    });
}

void HerdBehaviorPanel::InitLayout() {
    UIPanelBase::InitLayout();
    const float top = Panels().GetSafeAreaTop();
    // The tools stand clear of both the safe area and the banner: an inset of 34 and a banner of
    // 100 put them at 220.
    const float bottom = Panels().GetSafeAreaBottom() + Kestrel::KestrelConector::I().GetBannerHeight();
    topContent->SetAnchoredPosition({0, -114 - top});
    topContent2->SetAnchoredPosition({0, -114 - top});
    bottomContent->SetAnchoredPosition({0, bottom + 86});
}

void HerdBehaviorPanel::UpdatePanel() {
    UIPanelBase::UpdatePanel();
    UserDataManager::I().SetCurrentType(LevelType::tap);
    // A finished day deals nothing: the loading screen ends and the completed view takes the
    // board's place. This also covers an entry without loaded maps, so the test comes before
    // theirs.
    if (HBDataManager::I().HBSaveData().completed) {
        UIManager::I().EndLoading({this, &HerdBehaviorPanel::RefreshCompletedCon});
        return;
    }
    // Only an entry through the loader brings the maps.
    if (HBResourcesManager::I().MapConfigs.size() < 2) return;
    redMarkRevokeFlag = redMarkRemoveFlag = redMarkShuffeFlag = true;
    completedCon->SetActive(false);
    gameCon->SetActive(true);
    curLevel = 0;
    // Made once for the life of the panel; later maps take their widgets from the same pools.
    if (!cardOptionPool) {
        cardOptionPool.emplace(cardOption);
        effectPool.emplace(effectOption);
    }
    // Seeded by the second of the day, so a day can give 86400 deals of a map, and no more.
    const LocalTime now = Device::I().Now();
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    random.emplace(
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight).count()));
    UIManager::I().EndLoading();
    CreateMap();
    // The mark lives with the loaded assets and not in the panel, so the picture is made once for
    // each load and not for each map.
    if (!HBResourcesManager::I().HasNormalCapture) StartRoutine(CaptureForSharing());
}

void HerdBehaviorPanel::UpdateText() {
    titleText->SetText(Sdk("Hb_title"));
    if (completedCon->IsActiveSelf()) RefreshCompletedCon();
}

Routine HerdBehaviorPanel::CaptureForSharing() {
    // Made once the board has come in, not before it is dealt: the picture is the slowest thing that entering
    // the game does, and nothing is shared before a map has been played.
    co_yield Seconds{kBoardSlideSeconds + 0.2f};
    const Ref<CaptureHelper> helper = captureHelperObj.Instantiate<CaptureHelper>();
    helper->GetNode().SetScale(1);
    captureTitle1->SetText(Sdk("Hb_capture_guide2"));
    captureTitle2->SetText(Sdk("Hb_capture_guide1"));
    co_yield NextStep{};
    Routine capture = helper->CaptureYield(1, captureRect, {});
    // Waits for the whole capture, since the picture's node can be taken back only when the helper
    // is done with it.
    co_yield capture;
    // A picture that could not be written is not tried again until the next entry.
    if (captureRect) {
        captureRect->SetParent(&GetNode(), Keep::LocalPose);
        captureRect->SetActive(false);
    }
    HBResourcesManager::I().HasNormalCapture = true;
}

// Both views follow the saved flag, so this can be called at any time: after loading, after a
// change of text, and as the action of a won result.
void HerdBehaviorPanel::RefreshCompletedCon() {
    const bool completed = HBDataManager::I().HBSaveData().completed;
    gameCon->SetActive(!completed);
    completedCon->SetActive(completed);
    if (!completed) return;
    comLvTitleText->SetText(Sdk("Hb_title"));
    comTitleText->SetText(Sdk("Hb_com_title"));
    comGuideText->SetText(Sdk("Hb_com_guide"));
    comNormalText->SetText(Sdk("InitSelect_normal"));
    comDelText->SetText(Sdk("InitSelect_del"));
}

void HerdBehaviorPanel::LeaveTo(int subType) {
    AudioManager::PlayBtnClick();
    // Releasing destroys this panel: nothing of it may be touched after.
    ExThemeSceneManager::I().Release();
    Panels().ShowPanel("MainPanel", {static_cast<MainSubType>(subType)});
}

void HerdBehaviorPanel::BackBtnClick() {
    // On a finished day there is no game to give up, so the question is left out.
    if (HBDataManager::I().HBSaveData().completed) return LeaveTo(int(MainSubType::theme));
    AudioManager::PlayBtnClick();
    Panels().ShowPanel("HBExitPanel");
}

bool HerdBehaviorPanel::Escape() {
    BackBtnClick();
    return true;
}

// Building a map

Vec2 HerdBehaviorPanel::CellPosition(int row, int column) const {
    // Rows run downwards while y runs upwards, hence the minus: row 2, column 3 lies one and a
    // half cards right of the start and one card below it.
    return kStartPos + Vec2{kGridStep * static_cast<float>(column), -kGridStep * static_cast<float>(row)};
}

void HerdBehaviorPanel::CreateMap() {
    SDKManager::ShowBanner();
    if (curLevel == 0) {
        // Restarts come through here with curLevel at 0, so they count as well; the second map
        // does not. The result of a loss shows this number.
        ++HBDataManager::I().HBSaveData().enterCount;
        HBDataManager::I().SaveData();
    }
    if (levelMarkSps.size() >= 2) levelMark2->SetSprite(levelMarkSps[curLevel == 1 ? 1 : 0]);

    slide_.Kill();
    // The board rests midway between the two border anchors, measured in gameCon: 600 and -400
    // give 100.
    const float a = gameCon->ToLocal(borderAnchors[0]->Position()).y;
    const float b = gameCon->ToLocal(borderAnchors[1]->Position()).y;
    const Vec2 target{0, (a + b) / 2};
    // Placed one canvas width to the right before the cards are spawned, so the new map is built
    // out of sight and then slides in.
    gameCenter->SetLocalPosition({Scene::I().Canvas().Size().x, target.y});

    Init();

    oclockText->SetText("00:00");
    // The clock stands until GameStart, which for the second map comes after the card between the
    // maps.
    pause = true;
    // The second map waits for one slide's length before it moves, as the card between the maps is
    // shown over it first.
    slide_ = Animate(gameCenter)
                 .MoveLocal(target, kBoardSlideSeconds)
                 .SetEase(Ease::Linear)
                 .SetDelay(curLevel == 1 ? kBoardSlideSeconds : 0);
    if (curLevel == 0) {
        GameStart();
    } else {
        // GameStart is handed to the card and runs when that hides, whether it faded or was
        // skipped.
        Panels().ShowPanel("HBLoadingPanel", {0, Callback<>(this, &HerdBehaviorPanel::GameStart)});
    }
}

void HerdBehaviorPanel::Init() {
    // A flight's completion holds a pointer to a card of the old deal, so the flights stop before
    // the table is dealt again.
    StopSlotTweens();
    const auto& maps = HBResourcesManager::I().MapConfigs;
    const auto& sprites = HBResourcesManager::I().CardSprites;
    const int count = static_cast<int>(maps.size());
    if (curLevel == 0) {
        mapConfig = &maps[0];
    } else {
        const int days = std::max(HBDataManager::I().HBSaveData().days, 1);
        // Map 0 is the first map; the others take turns by day. With 6 maps, days 1 to 5 give maps
        // 1 to 5, and from day 6 on one of those is drawn afresh at each deal. The remainder needs
        // at least two maps, which UpdatePanel has made sure of.
        mapConfig = &maps[days > count - 1 ? Random::Int(1, count) : (days - 1) % (count - 1) + 1];
    }
    // Comes before the deal, because optionPair is keyed by pointers to the old cards.
    Clear();

    // The faces are a window of the pictures, in the atlas's order; the last window is never chosen.
    const int typeNum = mapConfig->TypeNum, pictures = static_cast<int>(sprites.size());
    // With 20 pictures and 8 types the first map starts at 0 to 11. The second map starts at 0,
    // and so does the first when there are no pictures to spare.
    const int start = curLevel == 0 && pictures > typeNum ? Random::Int(0, pictures - typeNum) : 0;
    std::vector<CardFace> faces;
    for (int i = start; i < start + typeNum; ++i) faces.push_back({sprites[i].Name(), i});
    int heapCards = 0;
    for (const int heap : mapConfig->RandomBlocks) heapCards += heap;
    Log::Info("棋盘数量 ： {0}", mapConfig->BoardCardCount());
    Log::Info("随机区： {0}", heapCards);
    table_.Deal(*mapConfig, std::move(faces), *random);
    Log::Info("总块数 {0}", table_.TotalBlockNum());
    SpawnCards();
}

void HerdBehaviorPanel::Clear() {
    for (const Ref<HBCardOption>& option : cardOptionList) {
        // Moved out of its layer and not merely hidden, since GameStart looks for the pointing
        // hand's card among the children of a layer.
        option->GetNode().SetParent(tempTran, Keep::LocalPose);
        cardOptionPool->PushOne(option);
    }
    cardOptionList.clear();
    optionPair.clear();
    // The heaps' containers stay and are switched on again as far as the next map needs them.
    for (const Ref<Node>& heap : rbContentList) heap->SetActive(false);
    nextCard = {};
    plan_.clear();
}

Ref<Node> HerdBehaviorPanel::LayerCon(int layer) {
    // A reference into the map, so that the container made below is stored there. Containers
    // outlast a deal, and a later map with fewer layers leaves some of them empty.
    Ref<Node>& container = layerRectPair[layer];
    if (!container) {
        container = chessBoardCon->CreateChild(fmt::format("Layer_{0}", layer));
        container->SetScale(1);
        container->SetLocalPosition({});
    }
    return container;
}

Ref<HBCardOption> HerdBehaviorPanel::PopCard(BlockType& card, Ref<Node> parent, int heap) {
    const Ref<HBCardOption> option = cardOptionPool->PopOne();
    option->GetNode().SetParent(parent, Keep::LocalPose);
    option->GetNode().SetScale(1);
    option->GetNode().SetActive(true);
    // The widget keeps the card's address, so the card must stay where it is in the table until
    // the widget is given back.
    option->InitDisplay(&card, {this, &HerdBehaviorPanel::CardClick}, heap,
                        HBResourcesManager::I().CardSprites.at(card.sprite));
    option->Focus(table_.IsFree(card));
    cardOptionList.push_back(option);
    // Nearly all later steps find a widget through this entry; it goes in ClearCards or in Clear.
    optionPair[&card] = option;
    return option;
}

void HerdBehaviorPanel::SpawnCards() {
    Bounds bounds;
    std::map<int, std::vector<Ref<HBCardOption>>> layers;
    std::vector<int> layerOrder;
    for (int row = 0; row < CardTable::MaxRow; ++row) {
        for (int column = 0; column < CardTable::MaxCol; ++column) {
            for (BlockType* card : table_.Cell(row, column).Blocks()) {
                const Ref<Node> container = LayerCon(card->layer);
                const Ref<HBCardOption> option = PopCard(*card, container, 0);
                Node& node = option->GetNode();
                node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                node.SetName(fmt::format("{}_{}", row, column));
                node.SetLocalPosition(CellPosition(row, column));
                // Must come before the next line, which creates the entry and would make each
                // layer look known.
                if (!layers.contains(card->layer)) layerOrder.push_back(card->layer);
                layers[card->layer].push_back(option);
                bounds.Grow(CellPosition(row, column));
            }
        }
    }
    // Within a layer a card with a smaller column is drawn over one with a larger.
    for (const int layer : layerOrder) {
        auto& options = layers[layer];
        std::ranges::stable_sort(options, {},
                                 [](const Ref<HBCardOption>& option) { return option->Block->pos.second; });
        // Each card goes to the bottom in turn, so the last one sorted ends lowest: columns 1, 4,
        // 7 end in the order 7, 4, 1, with column 1 drawn last and on top.
        for (const Ref<HBCardOption>& option : options) option->GetNode().SetSiblingIndex(0);
    }
    // Each layer over the ones below it.
    for (const auto& [layer, container] : std::views::reverse(layerRectPair)) container->SetSiblingIndex(0);

    const auto& heaps = table_.Heaps();
    for (std::size_t i = 0; i < heaps.size(); ++i) {
        // Containers are added when a map has more heaps than any before it, and are otherwise
        // used again.
        if (i == rbContentList.size()) {
            const Ref<Node> made = chessBoardCon->CreateChild("ExCon");
            made->SetScale(1);
            rbContentList.push_back(made);
        }
        const Ref<Node> container = rbContentList[i];
        container->SetActive(true);
        // The layers have just been ordered, so this puts the heap above all of them.
        container->BringToFront();
        // The heaps of the table and the entries of RBDatas share one index, which is also a heap
        // card's excessIndex.
        const BlockPosData& data = mapConfig->RBDatas[i];
        const Vec2 anchor = CellPosition(data.pos[0], data.pos[1]);
        container->SetLocalPosition(anchor);
        const Vec2 fan = FanOf(data.layout);
        // The distance from the first card to the last: five cards reach 40. It matters for the
        // bounds where a heap fans up or down, as the height decides the scale.
        const float reach = kFanStep * static_cast<float>(heaps[i].size()) - kFanStep;
        bounds.Grow(data.layout == 2   ? anchor + Vec2{0, reach}
                    : data.layout == 3 ? anchor - Vec2{0, reach}
                                       : anchor);
        for (std::size_t k = 0; k < heaps[i].size(); ++k) {
            const Ref<HBCardOption> option = PopCard(*heaps[i][k], container, static_cast<int>(i));
            // A higher index lies further along the fan and in front, so the last card of the heap
            // is the one on top.
            option->GetNode().BringToFront();
            option->GetNode().SetLocalPosition(fan * static_cast<float>(k));
        }
    }

    const float a = gameCenter->ToLocal(borderAnchors[0]->Position()).y;
    const float b = gameCenter->ToLocal(borderAnchors[1]->Position()).y;
    // Shrinks a map that is too high and does not enlarge a low one: 1000 between the anchors and
    // 1250 of cards give 0.8.
    const float s = std::min(1.f, (a - b) / (bounds.maxY - bounds.minY));
    // Brings the middle of the cards to the centre of the board. The offset is scaled too, because
    // the position is set in the parent's space: edges at -100 and 300 with a scale of 0.8 give
    // -80.
    chessBoardCon->SetLocalPosition(
        {-(bounds.minX + bounds.maxX) / 2 * s, -(bounds.minY + bounds.maxY) / 2 * s});
    chessBoardCon->SetScale(s);
}

void HerdBehaviorPanel::RefreshFocus() {
    for (const auto& [card, option] : optionPair) {
        // Taking or returning one card can cover or free others, so all cards with status 0 are
        // asked again; the rest keep the look they have.
        if (card->status == 0) option->Focus(table_.IsFree(*card));
    }
}

// Play

void HerdBehaviorPanel::GameStart() {
    HBSaveData& save = HBDataManager::I().HBSaveData();
    tutHandRect->SetActive(false);
    if (!save.tutFlag) {
        // The hand points into the highest layer that has cards, at its third child, or at the
        // last when there are fewer: five children give index 2, one gives 0.
        for (const auto& [layer, container] : std::views::reverse(layerRectPair)) {
            if (container->ChildCount() == 0) continue;
            const Ref<Node> third = container->Child(std::min(2, container->ChildCount() - 1));
            tutHandRect->SetActive(true);
            tutHandRect->SetLocalPosition(gameCenter->ToLocal(third->Position()));
            break;
        }
    }
    gameStatus = 1;
    SDKManager::OnEvent_PX_CommonData("tap", mapConfig->ID, curLevel + 1);
    SDKManager::OnEventPX_Array({{"event_name", "progre_start"}});
    timmer = 0;
    // Done for the first map alone, so a tool or revival used there stays used on the second, and
    // one that is ready can be carried over.
    if (curLevel == 0) revokeFlag = removeFlag = shuffeFlag = resurgenceFlag = 0;
    UpdateSkillBtn();
    // Starts the clock that CreateMap stopped. On the first map the board is still sliding at this
    // moment.
    pause = false;
    // Planned once the board has slid in, so that the card is in reach.
    nextCard = strayCard = {};
    planStale_ = true;
}

void HerdBehaviorPanel::OnUpdate() {
    if (!pause) {
        timmer += Time::kStep;
        ShowClock();
    }
    // The exchange stands last so that the mark is used up only when the plan is really made.
    // While cards fly or the board slides it stays set, and the next step tries again.
    if (gameStatus == 1 && tweenFlag == 0 && !IsBoardMoving() && std::exchange(planStale_, false))
        PlanNextCard();
}

void HerdBehaviorPanel::ShowClock() { oclockText->SetText(ClockText(timmer)); }

void HerdBehaviorPanel::PlanNextCard() {
    nextCard = {};
    // Cards already taken drop out, so a player who follows the plan causes no new search: after
    // card 4 is taken, 4, 9, 2 becomes 9, 2.
    std::erase_if(plan_, [this](int id) { return table_.Block(id).status != 0; });
    if (plan_.empty() || !table_.CanTake(table_.Block(plan_.front()))) {
        // The search is limited and may find nothing; the plan is then empty and nextCard stays
        // unset.
        plan_ = SolveCards(table_, 50'000).value_or(std::vector<int>{});
    }
    if (!plan_.empty()) nextCard = &optionPair.at(&table_.Block(plan_.front()))->GetNode();
    // And one that cannot make three alike with the bar.
    strayCard = {};
    for (const auto& card : table_.AllBlocks()) {
        // Two alike in the bar would become three with this card, so a stray card may have one at
        // most.
        const auto alike = std::ranges::count(table_.Slots(), card->type, &BlockType::type);
        if (table_.CanTake(*card) && alike < 2) {
            strayCard = &optionPair.at(card.get())->GetNode();
            break;
        }
    }
    slotCount_ = static_cast<int>(table_.Slots().size());
}

void HerdBehaviorPanel::CardClick(BlockType* card, Ref<HBCardOption> option) {
    // Before the game starts and after it ends the bar is not the player's.
    if (gameStatus != 1 || !card || !table_.CanTake(*card)) return;
    // The table changes at once and the widget follows, so a second tap during the flight is
    // judged by the new state.
    table_.Take(*card);
    // The world pose is kept so that the flight starts where the card lay and not at a place in
    // the bar.
    option->GetNode().SetParent(slotCon, Keep::WorldPose);
    option->GetNode().SetScale(1);
    AudioManager::PlayOnce("card_tap");
    ResetSlotTween();
    RefreshFocus();
    HBSaveData& save = HBDataManager::I().HBSaveData();
    if (!save.tutFlag) {
        // Saved with the first card taken, so the hand is not shown in later games.
        save.tutFlag = true;
        HBDataManager::I().SaveData();
        tutHandRect->SetActive(false);
    }
}

void HerdBehaviorPanel::StopSlotTweens() {
    for (Tween& flight : slotTweens) flight.Kill();
}

void HerdBehaviorPanel::ResetSlotTween() {
    const auto& slots = table_.Slots();
    // Counts the landings still to come. Cards that already stand in place fly too, so the count
    // comes down to 0 and the bar is judged; an empty bar starts no flight and is not judged.
    tweenFlag = static_cast<int>(slots.size());
    nextCard = strayCard = {};
    planStale_ = true;
    for (int i = 0; i < SlotNum && i < static_cast<int>(slots.size()); ++i) {
        // The old flight to this place ends first, or it would land as well and lower the new
        // count.
        slotTweens[i].Kill();
        BlockType* card = slots[i];
        card->operateFlag = true;
        const Ref<Node> widget = &optionPair.at(card)->GetNode();
        const Vec2 to = slotAnchors[i]->LocalPosition();
        // The time follows the distance, within limits. The lower one keeps a flight over no
        // distance above zero, and the upper one keeps a long way from dragging on.
        const float seconds = std::min(
            CardMoveSpMax, std::max(0.001f, (to - widget->LocalPosition()).Length() / CardMoveSpeed));
        slotTweens[i] = Animate(widget).MoveLocal(to, seconds).SetEase(Ease::Linear).OnComplete([this, card] {
            SlotMoveCompleted(card);
        });
    }
}

void HerdBehaviorPanel::SlotMoveCompleted(BlockType* card) {
    card->operateFlag = false;
    // With five cards in the bar the first four landings stop here, and the fifth goes on to judge
    // it.
    if (--tweenFlag > 0) return;
    const CardTable::Evaluation result = table_.Evaluate();
    if (!result.cleared.empty()) {
        AudioManager::PlayOnce("card_clear");
        ClearCards(result.cleared);
        // A won first map deals the second one inside this call, so the cards in result must not
        // be used after it. The flights that follow are for whatever bar the table holds then, and
        // close the gaps of a clearing.
        if (table_.IsCleared()) GameWin();
        ResetSlotTween();
    }
    if (result.Full()) {
        pause = true;
        // One revival covers both maps: the first full bar brings the offer, and after a revival
        // has been used the next one ends the game.
        if (resurgenceFlag == 2) return GameFail();
        Panels().ShowPanel("HBHelpPanel",
                           {int(Resurgence), Callback<int, bool>(this, &HerdBehaviorPanel::HBHelpCloseCall)});
    }
}

void HerdBehaviorPanel::ClearCards(const std::vector<BlockType*>& cleared) {
    for (BlockType* card : cleared) {
        const Ref<HBCardOption> option = optionPair.at(card);
        // Read while the widget is still in the bar, because the effect plays at that place and
        // the next lines take the widget away.
        const Vec2 at = option->GetNode().LocalPosition();
        std::erase(cardOptionList, option);
        optionPair.erase(card);
        option->GetNode().SetParent(tempTran, Keep::LocalPose);
        cardOptionPool->PushOne(option);

        const Ref<HBCardEffect> effect = effectPool->PopOne();
        Node& node = effect->GetNode();
        node.SetParent(slotCon, Keep::LocalPose);
        node.SetScale(1);
        node.SetActive(true);
        node.SetLocalPosition(at);
        effectList.push_back(effect);
        // The effect returns to its pool by itself when it has played; until then effectList holds
        // it.
        effect->PlayEffect({this, [this, effect] {
                                effect->GetNode().SetParent(tempTran, Keep::LocalPose);
                                std::erase(effectList, effect);
                                effectPool->PushOne(effect);
                            }});
    }
}

std::string HerdBehaviorPanel::LevelFlags() const {
    // The doubled braces are literal ones. A game in which only the undo was used gives
    // {"undo":1,"move":0,"shuffe":0,"revival":0}; a tool that is ready but unused counts as 0.
    return fmt::format(R"({{"undo":{},"move":{},"shuffe":{},"revival":{}}})", int(revokeFlag == 2),
                       int(removeFlag == 2), int(shuffeFlag == 2), int(resurgenceFlag == 2));
}

void HerdBehaviorPanel::SendEvent(std::string_view name) {
    SDKManager::OnEventPX_Array({{"event_name", std::string(name)},
                                 {"time_cost", static_cast<int>(timmer)},
                                 {"flags", LevelFlags()}});
}

void HerdBehaviorPanel::UseEvent(std::string_view tool) {
    SDKManager::OnEventPX_Array(
        {{"event_name", "counting"}, {"target_key", "use_props"}, {"target_id", std::string(tool)}});
}

void HerdBehaviorPanel::GameWin() {
    pause = true;
    // Set before a panel can be hidden, since OnHide reports an exit for a game that is still at
    // 1.
    gameStatus = 2;
    SendEvent("progre_completed");
    if (curLevel == 1) {
        // Saved before the result is shown, because its action, RefreshCompletedCon, reads this
        // flag. The time passed along is the second map's, as GameStart sets the clock to 0 for
        // each map.
        HBDataManager::I().HBSaveData().completed = true;
        HBDataManager::I().SaveData();
        Panels().ShowPanel(
            "HBResultPanel",
            {curLevel, true, Callback<>(this, &HerdBehaviorPanel::RefreshCompletedCon), timmer});
    } else {
        // The first map has no result of its own: the second is dealt at once, and the card
        // between the maps covers the change.
        curLevel = 1;
        CreateMap();
    }
}

void HerdBehaviorPanel::GameFail() {
    gameStatus = 2;
    pause = true;
    SendEvent("progre_failed");
    Panels().ShowPanel("HBResultPanel",
                       {curLevel, false, Callback<>(this, &HerdBehaviorPanel::RestartGame), timmer});
}

void HerdBehaviorPanel::RestartGame() {
    // A loss on either map leads back to the first, where GameStart also sets the tools back to 0.
    curLevel = 0;
    CreateMap();
}

void HerdBehaviorPanel::OnHide() {
    if (gameStatus == 1) SendEvent("progre_exit");
    UIPanelBase::OnHide();
}

// Tools

int& HerdBehaviorPanel::ToolState(Tool tool) {
    // Returns a reference, so SkillStatusChange can write through it as well as read.
    switch (tool) {
        case Revoke: return revokeFlag;
        case Remove: return removeFlag;
        case Shuffe: return shuffeFlag;
        case Resurgence: break;
    }
    return resurgenceFlag;
}

void HerdBehaviorPanel::ToolClick(Tool tool) {
    // A used tool does nothing. Otherwise the first tap puts out the tool's red mark, and the
    // state decides between the offer at 0 and the use at 1.
    if (ToolState(tool) == 2) return;
    (tool == Revoke ? redMarkRevokeFlag : tool == Remove ? redMarkRemoveFlag : redMarkShuffeFlag) = false;
    if (ToolState(tool) == 0) {
        // The clock stands while the offer is open, and HBHelpCloseCall starts it again.
        pause = true;
        UpdateSkillBtn();
        Panels().ShowPanel("HBHelpPanel",
                           {int(tool), Callback<int, bool>(this, &HerdBehaviorPanel::HBHelpCloseCall)});
        return;
    }
    if (tool == Revoke) RevokeClick();
    if (tool == Remove) RemoveSlotBtnClick(false);
    if (tool == Shuffe) DoShuffle();
    UpdateSkillBtn();
}

void HerdBehaviorPanel::HBHelpCloseCall(int type, bool obtained) {
    // The clock is released first, because a refused revival leads to GameFail, which stops it for
    // good; the other way round it would run on behind the result.
    pause = false;
    SkillStatusChange(type, obtained ? 1 : 0);
    UpdateSkillBtn();
}

void HerdBehaviorPanel::SkillStatusChange(int type, int value) {
    if (type != Resurgence) {
        ToolState(static_cast<Tool>(type)) = value;
        return;
    }
    // The revival does not wait at 1 like a tool: obtaining it uses it at once, and refusing it
    // ends the game.
    resurgenceFlag = value == 1 ? 2 : 0;
    if (value == 1) {
        RemoveSlotBtnClick(true);
    } else {
        GameFail();
    }
}

void HerdBehaviorPanel::UpdateSkillBtn() {
    // The marks show that a tool must first be obtained; a ready one loses its mark, and a used
    // one can no longer be pressed.
    revokeMark->SetActive(revokeFlag == 0);
    removeMark->SetActive(removeFlag == 0);
    shuffeMark->SetActive(shuffeFlag == 0);
    revokeBtn->SetInteractable(revokeFlag < 2);
    removeSlotBtn->SetInteractable(removeFlag < 2);
    shuffeBtn->SetInteractable(shuffeFlag < 2);
    redMarkRevoke->SetActive(redMarkRevokeFlag);
    redMarkRemove->SetActive(redMarkRemoveFlag);
    redMarkShuffe->SetActive(redMarkShuffeFlag);
}

void HerdBehaviorPanel::RevokeClick() {
    if (revokeFlag != 1) return;
    // Every flight stops first, so that no card lands in a place that has moved.
    StopSlotTweens();
    BlockType* card = table_.Undo();
    // With nothing to undo, the tool stays ready, but the flights stopped above must start again
    // or the bar would not be judged.
    if (!card) return ResetSlotTween();
    const Ref<HBCardOption> option = optionPair.at(card);
    Node& node = option->GetNode();
    if (card->InHeap()) {
        const Ref<Node> container = rbContentList[card->excessIndex];
        node.SetParent(container, Keep::WorldPose);
        node.SetScale(1);
        node.BringToFront();
        // The table has already put the card back, so its place is one less than the heap's size:
        // in a heap of four it lies 30 along the fan.
        const int below = static_cast<int>(table_.Heaps()[card->excessIndex].size()) - 1;
        node.SetLocalPosition(FanOf(mapConfig->RBDatas[card->excessIndex].layout) *
                              static_cast<float>(below));
    } else if (card->SetAside()) {
        node.SetParent(removeCon, Keep::WorldPose);
        node.SetScale(1);
        // Lays out the whole stack again, since the returned card is now its top and the one below
        // must lose its focus.
        RefreshRemoveCon(*card);
    } else {
        node.SetParent(LayerCon(card->layer), Keep::WorldPose);
        node.SetScale(1);
        // The anchors are set again as in SpawnCards, so that the cell's position means the same
        // as it did at the deal.
        node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node.SetLocalPosition(CellPosition(card->pos.first, card->pos.second));
    }
    RefreshFocus();
    UseEvent("tap_undo");
    revokeFlag = 2;
    UpdateSkillBtn();
    // The cards left in the bar close up, and the plan is made anew once they have landed.
    ResetSlotTween();
}

void HerdBehaviorPanel::RemoveSlotBtnClick(bool force) {
    // With force this is the revival, which has been paid for already: it neither needs the tool
    // to be ready nor uses it up.
    if (!force && removeFlag != 1) return;
    // An empty bar leaves the tool ready, because this comes before its state is changed.
    if (table_.Slots().empty()) return;
    // A card that is about to leave the bar must not finish its flight there.
    StopSlotTweens();
    for (BlockType* card : table_.ThreeOut()) {
        Node& node = optionPair.at(card)->GetNode();
        node.SetParent(removeCon, Keep::WorldPose);
        node.SetScale(1);
        RefreshRemoveCon(*card);
    }
    UseEvent(force ? "tap_revival" : "tap_move");
    if (!force) {
        removeFlag = 2;
        UpdateSkillBtn();
    }
    // The flights were stopped above, so they are started again for the cards that stay, which
    // move up to their new places.
    ResetSlotTween();
    RefreshFocus();
}

void HerdBehaviorPanel::RefreshRemoveCon(BlockType& card) {
    const auto& stack = table_.RemoveBlocks()[card.removeIndex];
    for (std::size_t j = 0; j < stack.size(); ++j) {
        Node& node = optionPair.at(stack[j])->GetNode();
        // Each stack has two anchors: the first card takes one, and all later ones share the
        // other. Stack 1 uses anchor 2 for its first card and 3 for its second and third.
        const std::size_t anchor =
            std::min(j, std::size_t{1}) + 2 * static_cast<std::size_t>(card.removeIndex);
        node.SetPosition(removeAnchors.at(anchor)->Position());
        node.BringToFront();
        // The card put down last lies on top, and it alone is shown as free.
        optionPair.at(stack[j])->Focus(j + 1 == stack.size());
    }
}

void HerdBehaviorPanel::DoShuffle() {
    if (shuffeFlag != 1) return;
    table_.ShuffleFaces(*random);
    // The cards keep their places and widgets and change their faces, so only the pictures of
    // those with status 0 are set again. The cast is allowed because the cards themselves are not
    // const, only the map's key is.
    for (const auto& [card, option] : optionPair) {
        if (card->status == 0)
            option->ResetBlockType(const_cast<BlockType*>(card),
                                   HBResourcesManager::I().CardSprites.at(card->sprite));
    }
    UseEvent("tap_shuffle");
    shuffeFlag = 2;
    UpdateSkillBtn();
    // The plan names cards by id, and the ids now carry other faces. It must be emptied, because
    // PlanNextCard would otherwise keep a plan whose first card can still be taken.
    plan_.clear();
    nextCard = {};
    planStale_ = true;
}

}  // namespace tricklet
