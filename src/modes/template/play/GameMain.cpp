/*
 * Runs a mode's play screen. `OpenGame` loads and instantiates it, `Start` fits it to the phone
 * and loads the first level, and later levels also go through `LoadListIndexGame`, which resets
 * the state and ends in `PlaceLevel`. The level gets this screen as its bridge, through which it
 * can set its texts and report a win or a mistake. A win and a paid skip meet in `Finish`, which
 * records progress and opens the dialog leading to the next level or back to the list. The flags
 * `isOver_`, `isWon_` and `isSkipped_` decide which clicks and reports still count.
 */
#include "modes/template/play/GameMain.h"

#include "modes/template/dialogs/GetTipDialog.h"
#include "modes/template/dialogs/OverDialog.h"
#include "modes/template/dialogs/SkipDialog.h"
#include "modes/template/dialogs/TipDialog.h"
#include "modes/template/home/HomeListBase.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(GameMain);

using namespace Kestrel_Const;

namespace {

constexpr std::string_view kPanel = "game_main";
/// What levels are laid out for.
constexpr Vec2 kLevelSize{1080, 1920};

std::string LevelKey(const HomeItemBean& place) { return fmt::format("lv{}", place.resList); }

}  // namespace

void GameMain::OpenGame(Module& mode, Ref<Node> parent, int listIndex, Callback<bool> callback) {
    const auto open = [=](Template screen) {
        Ref<GameMain> game;
        Guarded([&] { game = screen.Instantiate<GameMain>(parent); });
        // `Start` loads the level at this index, so it must be set before `Start` runs.
        if (game) game->place_.listIndex = listIndex;
        callback(bool(game));
    };
    // `open` already holds its own copy of `callback`, so the failure handler can take the
    // original by move.
    mode.loader.LoadRes<Template>(mode.paths.GameMain(), {parent, open},
                                  {parent, [callback = std::move(callback)] { callback(false); }});
}

void GameMain::Bind(Fields& f) {
    f("game_node", game_node)("topToolObj", topToolObj)("bottomToolObj", bottomToolObj);
    f("topLayerObj", topLayerObj)("wrongObj", wrongObj)("rightObj", rightObj)("bottomLightObj",
                                                                              bottomLightObj);
    f("lvText", lvText)("title", title)("hitsText", hitsText)("fail_clip", fail_clip)("right_cilp",
                                                                                      right_cilp);
    f.Handler("OnClickBack", [this] { OnClickBack(); });
    f.Handler("OnBackHome", [this] { OnBackHome(); });
    f.Handler("OnClickBottomLight", [this] { OnClickBottomLight(); });
    f.Handler("OnClickNextLevel", [this] { OnClickNextLevel(); });
    f.Handler("OnClickReset", [this] { OnClickReset(); });
    f.Handler("OnClickTopLight", [this] {
        if (!isOver_) ShowStore();
    });
}

void GameMain::Start() {
    Mode().playScreen = this;
    Link().SendMessage(GAME_ENTER, {Mode().config.type});
    Link().ReportPanelShown(kPanel, Kestrel::PanelLevel::scene);
    Link().onTipsCallbacks.Connect(this, &GameMain::OnTipsChange);
    // Fills in the present count without waiting for a change.
    OnTipsChange();
    InitPlaySize();
    LoadListIndexGame(place_.listIndex);
    Link().ShowBanner();
}

void GameMain::Update() {
    if (Link().WasBackPressed() && !IsDialogOpen()) OnClickBack();
}

// The tighter of two ratios sets the level's scale. On a screen of 1080 by 2400 with a banner of
// 150 and a top inset of 50, the height allows 2200 / 1920, about 1.15, but the width only 1080 /
// 1080, so the scale is 1.
void GameMain::InitPlaySize() {
    const float top = Link().GetSafeAreaTop(), banner = Link().GetBannerHeight();
    topToolObj->SetLocalPosition(topToolObj->LocalPosition() - Vec2{0, top});
    bottomToolObj->SetAnchoredPosition(
        {bottomToolObj->AnchoredPosition().x, bottomToolObj->Size().y / 2 + banner});
    // On a tall phone the height alone would push the level's sides off the screen.
    game_node->SetScale(std::min((Size().y - banner - top) / kLevelSize.y, Size().x / kLevelSize.x));
    // Centres the level between inset and banner: with a banner of 150 and an inset of 50, it
    // moves up by 50.
    game_node->SetAnchoredPosition({0, (banner - top) / 2});
}

// The dialogs are opened with `topLayerObj` as their parent, so a child there means that the level
// is covered.
bool GameMain::IsDialogOpen() const { return topLayerObj->ChildCount() > 0; }

bool GameMain::IsPlaying() const {
    return level_ && !isOver_ && !Mode().loader.IsLoading() && !IsDialogOpen();
}

void GameMain::LoadListIndexGame(int listIndex) {
    const auto place = Mode().build.GetItemBean(listIndex);
    // An index without an item, such as the one after the last level, closes the screen.
    if (!place) return BackGame();
    place_ = *place;
    lvText->SetText(fmt::format("No.{:02}", listIndex + 1));
    Link().SendMessage(THEME_LEVEN_BEGIN, {Mode().config.type, listIndex});
    Link().SendMessage(DEPTH_LEVEL_ENTER, {listIndex, Mode().config.FLAG, LevelKey(place_)});

    StopSound();
    KillTweens();
    // Both marks are hidden here because a sequence killed midway may not reach the step that
    // hides its mark.
    rightObj->SetActive(false);
    wrongObj->SetActive(false);
    FixBottomLightState(!Mode().prefs.IsTipLevel(place_.resList));
    isOver_ = isWon_ = isSkipped_ = false;

    const PathConstant& paths = Mode().paths;
    const bool jigsaw = place_.gameType == GameNodeType::JIGSAW;
    // After a failure the level before must not stay, to be solved in this one's name.
    Mode().loader.LoadRes<Template>(jigsaw ? paths.JigsawGame() : paths.GetGameLvPath(place_.resList),
                                    {this, &GameMain::PlaceLevel}, {this, &GameMain::DestroyChildGame});
}

void GameMain::PlaceLevel(const Template& level) {
    // The old level goes first, since this also empties the texts. The new one gets its bridge
    // before `InitGame`, so that it can already set its texts from there.
    DestroyChildGame();
    level_ = level.Instantiate<BaseLevel>(game_node);
    level_->SetGameLevelBridg(*this);
    level_->InitGame(place_.resList);
}

void GameMain::DestroyChildGame() {
    SetContent({}, {}, {});
    // `level_` is emptied before the teardown, so whatever asks for the level meanwhile finds
    // none, and a second call does nothing here.
    if (const Ref<BaseLevel> level = std::exchange(level_, {})) {
        level->DestoryGame();
        level->GetNode().Destroy();
    }
}

void GameMain::SetContent(std::string heading, std::string tip, std::string overContent) {
    title->SetText(std::move(heading));
    tip_ = std::move(tip);
    overContent_ = std::move(overContent);
}

// The default light means that the hint is still to be paid for, the other that this level's hint
// is unlocked.
void GameMain::FixBottomLightState(bool defaultState) {
    bottomLightObj->Find("light")->SetActive(defaultState);
    bottomLightObj->Find("light2")->SetActive(!defaultState);
}

void GameMain::OnTipsChange() { hitsText->SetText(std::to_string(Link().GetHits())); }

// `isOver_` blocks the clicks at once, but `Finish` sets `isWon_` only after the mark has popped.
// Until then the active mark is what turns away a second report. `isOver_` itself isn't tested, as
// `FixOverState` may have set it before the win is reported.
void GameMain::GameOver() {
    // A level that was skipped may still be won behind the dialog, by tilting the phone.
    if (isWon_ || rightObj->IsActiveSelf() || isSkipped_) return;
    StopSound();
    isOver_ = true;
    PlaySound(right_cilp);
    PopMark(rightObj).AppendCallback([this] { Finish(LV_FINISHTYPE_NORMAL); });
    Mode().markShown(true);
}

void GameMain::GameErr(Vec2 target) {
    ReportExit(LV_FINISHTYPE_FAIL);
    PlaySound(fail_clip);
    wrongObj->SetPosition(target);
    // On a second mistake within the 1.3 seconds of the first, the older sequence would shrink and
    // hide the new cross.
    cross_.Kill();
    cross_ = PopMark(wrongObj);
    Mode().markShown(false);
}

// The mark grows for 0.3 seconds, stands until second 1, shrinks until 1.3 and is then hidden. A
// callback that the caller appends runs after the hiding.
Tween GameMain::PopMark(Ref<Node> mark) {
    mark->SetScale(0);
    mark->SetActive(true);
    return Sequence()
        .Append(Animate(mark).Scale(1, 0.3f))
        .Insert(1, Animate(mark).Scale(0, 0.3f))
        .AppendCallback([mark] { mark->SetActive(false); });
}

// A hint is paid for once per level. The first use marks the level and takes the price, and later
// clicks go straight to the answer. With too few hits nothing is spent, and a dialog offers a
// video or the store.
void GameMain::OnClickBottomLight() {
    if (!IsPlaying()) return;
    if (!Mode().prefs.IsTipLevel(place_.resList)) {
        if (Link().GetHits() < BuildConfig::VIDEO_TIP) {
            return GetTipDialog::Open(topLayerObj, VideoReward(), {this, &GameMain::ShowStore});
        }
        Mode().prefs.UpTipLevelState(place_.resList, true);
        Link().AddHits(-BuildConfig::VIDEO_TIP);
        FixBottomLightState(false);
    }
    // The tip dialog is the fallback for a level that doesn't show an answer itself.
    if (!level_->ShowAnswer()) TipDialog::Open(topLayerObj, tip_, place_.resList);
}

void GameMain::OnClickNextLevel() {
    if (!IsPlaying()) return;
    if (Link().GetHits() < BuildConfig::SKIP_CLUE) {
        return SkipDialog::Open(topLayerObj, VideoReward(), {this, &GameMain::ShowStore});
    }
    Link().AddHits(-BuildConfig::SKIP_CLUE);
    isSkipped_ = true;
    Finish(LV_FINISHTYPE_SKIP);
}

// Not only while playing: this is also how to try again for a level that failed to load.
void GameMain::OnClickReset() {
    if (isOver_ || Mode().loader.IsLoading()) return;
    ReportExit(LV_FINISHTYPE_RESTART);
    LoadListIndexGame(place_.listIndex);
    Link().ShowInterstitial(place_.listIndex, AD_SCENE_RESTART);
}

void GameMain::OnClickBack() {
    ReportExit(LV_FINISHTYPE_EXIT);
    BackGame();
    Link().ShowInterstitial(place_.listIndex, AD_SCENE_BACK_TO_LIST);
}

void GameMain::OnBackHome() {
    ReportExit(LV_FINISHTYPE_EXIT);
    BackGame();
    Link().SendGoHome();
}

void GameMain::ShowStore() { Link().SendMessage(SHOP_OPEN); }

// It belongs to the link, so that a video pays even if this screen has closed meanwhile.
Callback<> GameMain::VideoReward() const {
    return {&Link(), [&link = Link()] { link.AddHits(BuildConfig::VIDEO_TIP); }};
}

// A skip takes the same path as a win and moves progress too, but leaves `isWon_` false. The
// dialog counts levels from 1, so index 4 is passed as 5.
void GameMain::Finish(FinishType how) {
    isWon_ = how == LV_FINISHTYPE_NORMAL;
    UpCurLevelData();
    ReportExit(how);
    OverDialog::Open(topLayerObj,
                     {.curLevel = place_.listIndex + 1,
                      .overContent = overContent_,
                      .videoCallback = VideoReward(),
                      .nextCallback = {this, [this] { LoadListIndexGame(place_.listIndex + 1); }},
                      .closeCallback = {this, &GameMain::BackGame}});
}

void GameMain::UpCurLevelData() {
    // Only the level that progress stands at moves it on: with progress at 5, replaying 3 changes
    // nothing, while finishing 5 makes it 6 and updates the list.
    if (place_.listIndex != Mode().prefs.GetCurLevel()) return;
    Mode().prefs.UpCurLevel(place_.listIndex + 1);
    GetNode().GetInParents<HomeListBase>()->UpHomeList(place_.listIndex + 1);
}

void GameMain::ReportExit(FinishType how) {
    // Stays without a value unless the level's hint is unlocked, whether or not it was used this
    // time.
    std::optional<std::vector<std::string>> hints;
    if (Mode().prefs.IsTipLevel(place_.resList)) hints.emplace().push_back("1");
    Link().SendMessage(DEPTH_LEVEL_EXIT, {place_.listIndex, Mode().config.FLAG, LevelKey(place_), how, hints,
                                          Mode().build.GetResListCount()});
}

void GameMain::BackGame() {
    DestroyChildGame();
    StopSound();
    Link().HideBanner();
    // The list is found through this node's parents, so this must come before the node is
    // destroyed.
    GetNode().GetInParents<HomeListBase>()->ShowCards();
    GetNode().Destroy();
    Link().ReportPanelHidden(kPanel, Kestrel::PanelLevel::scene);
}

}  // namespace tricklet::Modes
