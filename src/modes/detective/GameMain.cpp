/*
 * Runs a case on the screen, from its loading to its last doubt. PlayCase loads the scene,
 * OnSceneLoaded and OnCaseReady take the picture and its texts, and HideLoading leads to
 * StartCase, which tells the story. Then the doubts go round a loop: ShowDoubt types one,
 * OnClickTarget takes a tap, Judge passes it to OnFound or OnMissed, and OnTruthClosed goes on to
 * the next doubt or to OnSolved. Meanwhile canClickTarget, judging_, isLoading and an empty
 * gameBean decide which input counts. The hearts live in hearts_, and the screen redraws their
 * number and countdown.
 */
#include "modes/detective/GameMain.h"

#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/input/Input.h"
#include "modes/detective/BuildConfig.h"
#include "modes/detective/DetectiveModule.h"
#include "modes/detective/Dialogs.h"
#include "modes/template/dialogs/GetTipDialog.h"
#include "modes/template/dialogs/OverDialog.h"
#include "modes/template/dialogs/TipDialog.h"
#include "modes/template/home/HomeListBase.h"

namespace tricklet::Detective {

TRICKLET_COMPONENT_AS(TapArea, "Detective.TapArea");
TRICKLET_COMPONENT_AS(GameMain, "Detective.GameMain");

using namespace Modes::Kestrel_Const;

namespace {

constexpr std::string_view kPanel = "game_main";
/// The loading picture stays at least this long, in milliseconds.
constexpr std::int64_t kLoadingShownAtLeast = 800;

// Counts characters, not bytes, so that a cut never splits a UTF-8 sequence. For "aéb" and 2 it
// steps over the second byte of "é", stops at "b" and returns the three bytes of "aé". A count
// beyond the text's length returns it whole.
std::string FirstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (int seen = 0; end < text.size() && seen <= count; ++end) {
        if (!IsContinuation(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace

// The callback hears true once the screen stands, and false if the template can't be loaded or
// instantiated. The mode is held by reference until the load answers, so it must outlive it.
void GameMain::OpenGame(Modes::Module& mode, Ref<Node> parent, int listIndex, Callback<bool> callback) {
    const auto open = [=, &mode](Template screen) {
        Ref<GameMain> game;
        Guarded([&] { game = screen.Instantiate<GameMain>(parent); });
        if (game) game->SetGameInfo(listIndex, mode.build.GetResList().at(listIndex));
        callback(bool(game));
    };
    mode.loader.LoadRes<Template>(mode.paths.GameMain(), {parent, open},
                                  {parent, [callback = std::move(callback)] { callback(false); }});
}

// Must come before Start, which plays the case at listIndex.
void GameMain::SetGameInfo(int list, int res) {
    listIndex = list;
    resIndex = res;
}

void GameMain::Bind(Fields& f) {
    f("playViewObj", playViewObj)("gameMask", gameMask)("playTopObj", playTopObj)("playFrontObj",
                                                                                  playFrontObj);
    f("video_anim", video_anim)("topToolObj", topToolObj)("bottomToolObj", bottomToolObj);
    f("topLayerObj", topLayerObj)("textObj", textObj)("storeObj", storeObj)("bottomLightObj", bottomLightObj);
    f("hitsText", hitsText)("loveObj", loveObj)("timeObj", timeObj)("doneObj", doneObj)("rightObj", rightObj);
    f("wrongObj", wrongObj)("animLoveObj", animLoveObj)("overObj", overObj)("overText", overText);
    f("handObj", handObj)("circleImg", circleImg)("m_circleObj", m_circleObj);
    f("fail_clip", fail_clip)("right_before_cilp", right_before_cilp)("over_clip", over_clip);
    f("text_input_clip", text_input_clip);
    f.Handler("OnClickBottomLight", [this] { ShowTipDialog(); });
    f.Handler("OnClickTopLight", [this] { Link().SendMessage(SHOP_OPEN); });
    // Reading the story again passes an empty callback, so closing it doesn't run OnStoryClosed
    // and start the doubt anew.
    f.Handler("OnClickStore", [this] {
        if (gameBean)
            StoryDialog::Open(topLayerObj, storeObj, gameBean->GetTitle(), gameBean->GetStoryDsc(), {});
    });
    f.Handler("OnClickBack", [this] { OnClickBack(); });
    f.Handler("OnClickReset", [this] { OnClickReset(); });
    f.Handler("ShowGetLoveDialog", [this] { ShowGetLoveDialog(); });
    f.State("listIndex", listIndex)("resIndex", resIndex)("curDoubts", curDoubts)("canClickTarget",
                                                                                  canClickTarget);
    f.State("isUseHits", isUseHits)("isShowClickGuide", isShowClickGuide)("curLevelUseHitCount",
                                                                          curLevelUseHitCount);
}

void GameMain::Start() {
    module_ = &DetectiveModule::Of(Mode());
    module_->caseScreen = this;
    Link().SendMessage(GAME_ENTER, {Mode().config.type});
    Link().ReportPanelShown(kPanel, Kestrel::PanelLevel::scene);
    Link().onTipsCallbacks.Connect(this, &GameMain::OnTipsChange);
    Link().onShopAdRewardCallbacks.Connect(this, [this](int) { AddLoveClue(1); });
    // Time went on while the player was away, so the hearts are checked against the clock on
    // return.
    Input::I().focusChanged.Connect(this, [this](bool focus) {
        if (focus) CheckHeartTimeDown();
    });
    playViewObj->Get<TapArea>()->onTap.Connect(this, &GameMain::OnClickTarget);

    timeText = timeObj->Get<Text>();
    loveText = loveObj->Find("heartCount")->Get<Text>();
    numberText = textObj->Find("number")->Get<Text>();
    contentText = textObj->Find("content")->Get<Kestrel::TextBlend>();
    overText->SetText(GetText("ui_game_finish"));

    isShowClickGuide = DetectiveModule::Of(Mode()).saves.IsShowClickGuide();
    // The heart count, the countdown and PlayCase's later steps all read hearts_, so it is made
    // before any of them.
    hearts_.emplace(DetectiveModule::Of(Mode()).saves);
    OnTipsChange();
    FixLoveCountState();
    InitPlaySize();
    PlayCase(listIndex);
    Link().ShowBanner();
}

void GameMain::OnDestroy() {
    DetectiveModule& module = DetectiveModule::Of(Mode());
    // Another screen may have put itself there since, and its entry must stay.
    if (module.caseScreen.Get() == this) module.caseScreen = {};
}

// Call it once only: the top tools and the picture's frame are moved from where they stand, so a
// second call would move them again.
void GameMain::InitPlaySize() {
    const Ref<Node> band = doneObj->Child(0);
    band->SetScale(Size().x / band->Size().x);
    const float top = Link().GetSafeAreaTop(), banner = Link().GetBannerHeight();
    topToolObj->SetLocalPosition(topToolObj->LocalPosition() - Vec2{0, top});
    bottomToolObj->SetAnchoredPosition(
        {bottomToolObj->AnchoredPosition().x, bottomToolObj->Size().y / 2 + banner});
    const Vec2 screen = Size(), panel = textObj->Size();
    // The doubt's panel takes at most 933/1080 of the width and 254/1920 of the height left
    // between safe area and banner, whichever is tighter. On a 1080 by 1920 screen with 192 taken
    // by the two, a panel of 933 by 254 gets min(1, 0.9) = 0.9. The picture's mask then gets the
    // panel's scaled width, and its height from the view's ratio.
    const float s =
        std::min(screen.x * 933 / 1080 / panel.x, (screen.y - (top + banner)) * 254 / 1920 / panel.y);
    textObj->SetScale(s);
    gameMask->SetSize({s * panel.x, s * panel.x / BuildConfig::GAME_VIEW_ROTA});
    const Ref<Node> frame = gameMask->Parent();
    frame->SetLocalPosition(frame->LocalPosition() + Vec2{0, 50});
}

void GameMain::Update() {
    // While a dialog is open the back key isn't taken here, so it can't put an exit question on
    // top of it.
    if (Link().WasBackPressed() && !IsDialogOpen() && GetNode().Parent()) OnClickBack();
    // Hearts tick only while their clock is shown and the stock isn't full. FixTimeObjActive
    // therefore also decides whether the countdown runs from frame to frame.
    if (!hearts_ || !timeObj->IsActiveSelf() || hearts_->IsFull()) return;
    if (hearts_->Tick(Time::kStep, GetCurTimeM())) {
        FixLoveCountState();
        FixTimeObjActive(hearts_->IsCounting());
    }
    RefreshTimeDownView();
}

bool GameMain::IsPlaying() const {
    return detectiveGame && gameBean && canClickTarget && !isLoading && !IsDialogOpen() && !solved_;
}

// Doubts count from 0 in the code but from 1 in reports: case 7 at its first doubt gives "lv7_1",
// and the case as a whole "lv7".
std::string GameMain::StepKey() const { return fmt::format("lv{}_{}", resIndex, curDoubts + 1); }
std::string GameMain::CaseKey() const { return fmt::format("lv{}", resIndex); }

// Speaks of the current doubt only; no value means that no hint was used for it.
std::optional<std::vector<std::string>> GameMain::HintMark() const {
    if (!isUseHits) return {};
    return std::vector<std::string>{"1"};
}

// An exit is reported twice, for the doubt and for the whole case. Both keys come from the current
// state, so call it before that state is reset.
void GameMain::ReportExit(FinishType how) {
    const int count = Mode().build.GetResListCount();
    Link().SendMessage(DEPTH_LEVEL_EXIT, {listIndex, Mode().config.FLAG, StepKey(), how, HintMark(), count});
    Link().SendMessage(DEPTH_LEVEL_EXIT, {listIndex, Mode().config.FLAG, CaseKey(), how, UseMark(), count});
}

// A case, from its loading to its last doubt

void GameMain::PlayCase(int list) {
    const auto& order = Mode().build.GetResList();
    // Next after the last case lands here, so going past the end of the list leaves the screen.
    if (list >= std::ssize(order)) return Leave();
    Link().SendMessage(THEME_LEVEN_BEGIN, {Mode().config.type, list});
    listIndex = list;
    resIndex = order.at(list);
    // While a scene is loading, a further call changes just the indexes. OnSceneLoaded reads
    // resIndex when the scene arrives, so the newest choice is the one shown.
    if (isLoading) return;
    ShowLoading();
    ResetCaseState();
    storeObj->SetActive(false);
    isLoading = true;
    solved_ = started_ = false;
    // From here until OnCaseReady the empty bean keeps taps, hints, the story button and a restart
    // from doing anything, even after isLoading is false again.
    gameBean.reset();
    Mode().loader.LoadRes<Template>(Mode().paths.DetectiveGame(), {this, &GameMain::OnSceneLoaded});
}

// HideLoading and OnCaseFailed leave the cover faded, and untouchable after a failure, so its
// colour, opacity and hit state are all set afresh. The start time is kept for HideLoading's
// minimum.
void GameMain::ShowLoading() {
    video_anim->Find("bg")->Get<Image>()->SetColor(Color{});
    videoPlayStartTime = GetCurTimeM();
    video_anim->SetHittable(true);
    video_anim->SetActive(true);
    video_anim->Find("video")->SetActive(true);
    video_anim->Find("video")->SetOpacity(1);
    video_anim->Find("video_mask")->SetActive(false);
    Animate(video_anim->Find("video/spinner")).Spin(-360, 1.2f).LoopForever();
}

void GameMain::OnSceneLoaded(const Template& scene) {
    isLoading = false;
    // The view holds one picture at a time, so that of the previous case goes first.
    if (playViewObj->ChildCount() > 0) playViewObj->Child(0)->Destroy();
    detectiveGame = scene.Instantiate<DetectiveGame>(playViewObj);
    // The picture gets the size of its view before InitResView builds its contents.
    detectiveGame->SetSize(playViewObj->Size());
    detectiveGame->InitResView(resIndex, {this, &GameMain::OnCaseReady}, {this, &GameMain::OnCaseFailed});
}

// The case can't be played: its loading picture stays, but the screen behind it shows the way back.
void GameMain::OnCaseFailed() {
    Animate(video_anim->Find("bg")).Fade(0, 0.3f);
    video_anim->SetHittable(false);
}

void GameMain::OnCaseReady(GameBean bean) {
    CheckHeartTimeDown();
    gameBean = std::move(bean);
    HideLoading();
}

// Waits out the rest of the minimum: after 300 ms of loading another 0.5 s, after 1000 ms none.
// The absolute value keeps the wait within bounds if the clock was set back meanwhile.
void GameMain::HideLoading() {
    const std::int64_t shown = std::abs(GetCurTimeM() - videoPlayStartTime);
    const float wait =
        shown <= kLoadingShownAtLeast ? static_cast<float>(kLoadingShownAtLeast - shown) / 1000 : 0;
    After(wait, [this] {
        const Ref<Node> mask = video_anim->Find("video_mask"), card = playTopObj->Child(0);
        playFrontObj->SetActive(false);
        mask->SetActive(true);
        // The picture's card is lent to the loading cover, filling its mask's width, and a second
        // later flies back to its place in the play area.
        card->SetParent(mask, Keep::LocalPose);
        card->SetScale(mask->Size().x / card->Size().x);
        card->SetLocalPosition({});
        video_anim->Find("video")->SetActive(true);
        After(1, [this, card] {
            playFrontObj->SetActive(true);
            const Ref<Node> video = video_anim->Find("video");
            Animate(video_anim->Find("bg")).Fade(0, 0.3f);
            Animate(video).FadeAll(0, 0.3f).OnComplete([video] { video->SetActive(false); });
            Animate(card).Scale(1, 0.5f).SetEase(Ease::OutSine);
            Animate(card).Move(playTopObj->Position(), 0.5f).SetEase(Ease::OutSine).OnComplete([this, card] {
                // The card has to be back under playTopObj before the cover is switched off, or it
                // would vanish with it. The case starts only now, when the picture is in place.
                card->SetParent(playTopObj, Keep::LocalPose);
                card->SetLocalPosition({});
                video_anim->SetActive(false);
                Animate(video_anim->Find("video/spinner")).Kill();
                StartCase();
            });
        });
    });
}

// Clears what one try leaves behind, for a new case and a restart alike. It touches neither the
// hearts nor the saved hints, which TakeHintFlag reads again.
void GameMain::ResetCaseState() {
    curLevelUseHitCount = 0;
    curDoubts = 0;
    isUseHits = false;
    judging_ = false;
    FixBottomLightState();
    for (const Ref<Node>& mark : {rightObj, wrongObj, animLoveObj, overObj, doneObj}) mark->SetActive(false);
    numberText->SetText({});
    contentText->SetText({});
    circleImg->SetActive(false);
    HideHand();
    HideCircles();
}

void GameMain::StartCase() {
    started_ = true;
    StopSound();
    StoryDialog::Open(topLayerObj, storeObj, gameBean->GetTitle(), gameBean->GetStoryDsc(),
                      {this, &GameMain::OnStoryClosed});
}

// Comes when the opening story closes, on a first try and after a restart. The story button
// appears only now, as the story has just folded into its place.
void GameMain::OnStoryClosed() {
    TakeHintFlag();
    storeObj->SetActive(true);
    // After a restart canClickTarget may still be true from the last try, so a tap can be taken
    // before the text is complete. This step then must not open the screen to taps again or ring
    // an old doubt.
    ShowDoubt(curDoubts, [this] {
        // A tap while it was typed may be being judged already.
        if (judging_ || curDoubts > 0) return;
        canClickTarget = true;
        const auto hand = [this] {
            if (isShowClickGuide) ShowHand(detectiveGame->GetTargetPos(0));
        };
        // In the first case the rings come first and the hand follows once they are drawn;
        // elsewhere the hand comes at once, if the guide is still due.
        if (listIndex == 0) return RingTips(curDoubts, hand);
        hand();
    });
}

// A hint once opened for this doubt is remembered in the saves, so on a replay it is open again
// without being paid for, and it counts as used in this try.
void GameMain::TakeHintFlag() {
    isUseHits = DetectiveModule::Of(Mode()).saves.IsTipLevel(resIndex, curDoubts);
    if (isUseHits) ++curLevelUseHitCount;
    FixBottomLightState();
}

void GameMain::ShowDoubt(int doubt, std::function<void()> then) {
    Link().SendMessage(DEPTH_LEVEL_ENTER, {listIndex, Mode().config.FLAG, StepKey()});
    Link().SendMessage(DEPTH_LEVEL_ENTER, {listIndex, Mode().config.FLAG, CaseKey()});
    numberText->SetText(std::to_string(doubt + 1));
    const std::string text = gameBean->GetDoubt(doubt);
    const int length = CountCharacters(text);
    const bool chinese = Mode().build.curLang == "zh" || Mode().build.curLang == "zh-Hant";
    contentText->SetText({});
    // The font loses 5 for every 8 characters in Chinese, or 15 in other languages, down to 40. A
    // text of 32 characters gets 55 - 5 * 2 = 45 in English, and 40 in Chinese, where 55 - 5 * 4
    // would be 35.
    contentText->SetFontSize(static_cast<float>(std::max(40, 55 - 5 * (length / (chinese ? 8 : 15)))));
    PlaySound(text_input_clip);
    // A tenth of a second per character, but two seconds at most: 12 characters take 1.2 s, 20 or
    // more take 2 s.
    const float seconds = std::min(0.1f * static_cast<float>(length), 2.f);
    AnimateValue(0, static_cast<float>(length - 1), seconds, [this, text, length](float value) {
        const int shown = static_cast<int>(value);
        // The cursor follows the typed part until the last step, which shows the full text without
        // it. Of 10 characters, a value of 4.6 shows 4 and the cursor; 9 shows all 10.
        contentText->SetText(shown == length - 1 ? text : FirstCharacters(text, shown) + "|");
    }).OnComplete([this, then = std::move(then)] {
        StopSound();
        then();
    });
}

// A doubt with one tip or none gets no rings, and `then` runs at once. Otherwise the rings are
// drawn together, and only the last carries `then`, so that it runs once.
void GameMain::RingTips(int doubt, const std::function<void()>& then) {
    const std::vector<Ref<Node>> tips = detectiveGame->GetTipArray(std::to_string(doubt + 1));
    if (tips.size() <= 1) return then();
    for (std::size_t k = 0; k < tips.size(); ++k) {
        // Rings are kept for later doubts, and new ones are made only when a doubt has more tips
        // than any before it.
        if (k >= m_circleList.size()) {
            const Ref<Node> circle = m_circleObj.Instantiate(circleImg->GetNode().Parent());
            circle->SetSize(circleImg->Size());
            circle->SetActive(false);
            m_circleList.push_back(circle);
        }
        ShowCircle(m_circleList[k], tips[k]->Position(),
                   k + 1 == tips.size() ? then : std::function<void()>{});
    }
}

// Draws a ring round in 0.3 s, sized to the picture's current scale, and then calls `then`, which
// may be empty. It serves both the tips' rings and the circle at a tap.
void GameMain::ShowCircle(Ref<Node> circle, Vec2 at, std::function<void()> then) {
    circle->SetActive(true);
    circle->SetScale(detectiveGame->Content()->Scale());
    circle->SetPosition(at);
    const Ref<Image> ring = circle->Get<Image>();
    ring->SetFillAmount(0);
    Animate(circle).Fill(1, 0.3f).OnComplete([then = std::move(then)] {
        if (then) then();
    });
}

void GameMain::HideCircles() {
    for (const Ref<Node>& circle : m_circleList) {
        // The fill is stopped as well as hidden, so that it doesn't run on against the ring's next
        // use.
        Animate(circle).Kill();
        circle->SetActive(false);
    }
}

void GameMain::ShowHand(Vec2 at) {
    handObj->SetActive(true);
    handObj->SetPosition(at);
    handObj->SetScale(1);
    // An earlier pulse is stopped first, so that two never pull at the hand's scale together.
    handSeq.Kill();
    handSeq = Animate(handObj).Pulse(0.8f, 0.3f);
}

void GameMain::HideHand() {
    handSeq.Kill();
    handObj->SetActive(false);
}

void GameMain::OnClickTarget(Vec2 tap) {
    if (!canClickTarget || !detectiveGame || !gameBean || IsDialogOpen()) return;
    if (isShowClickGuide) {
        // While the guide is on, a wrong tap is simply ignored and costs nothing. The first right
        // one ends the guide, and the save keeps it from coming back.
        if (!detectiveGame->IsClickTarget(tap, curDoubts)) return;
        isShowClickGuide = false;
        DetectiveModule::Of(Mode()).saves.UpShowClickGuideState(false);
        HideHand();
    }
    const bool ringed =
        listIndex == 0 && detectiveGame->GetTipArray(std::to_string(curDoubts + 1)).size() > 1;
    // Where the first case has rings, a tap outside them isn't judged, so it costs no heart
    // either.
    if (ringed && !HitsTip(tap)) return;
    // Without hearts the tap is answered by the offer instead. It returns before canClickTarget is
    // cleared, so the player can tap again once the offer is closed.
    if (hearts_->Stock() <= 0) return ShowAddLoveDialog(false);
    // Both flags are set before the circle is drawn, since judging waits for it: no second tap and
    // no restart can come between.
    canClickTarget = false;
    judging_ = true;
    // The rings are there already, so no circle is drawn at the tap.
    if (ringed) return Judge(tap);
    ShowCircle(&circleImg->GetNode(), tap, [this, tap] { Judge(tap); });
}

bool GameMain::HitsTip(Vec2 tap) const {
    return std::ranges::any_of(detectiveGame->GetTipArray(std::to_string(curDoubts + 1)),
                               [tap](const Ref<Node>& node) { return DetectiveGame::Hits(*node, tap); });
}

// Reports the outcome of every judged tap, so a doubt missed twice and then found gives three
// reports. curDoubts still names the doubt tapped, as it moves on only in OnTruthClosed.
void GameMain::Judge(Vec2 tap) {
    const bool hit = detectiveGame->IsClickTarget(tap, curDoubts);
    Link().SendMessage(DEPTH_LEVEL_EXIT, {listIndex, Mode().config.FLAG, StepKey(),
                                          hit ? LV_FINISHTYPE_NORMAL : LV_FINISHTYPE_FAIL, HintMark(),
                                          Mode().build.GetResListCount()});
    if (hit) return OnFound();
    OnMissed(tap);
}

// Taps stay closed from here until the truth has been read. The rings and the tap's circle remain
// on the picture until the banner has faded, and go just before the truth opens.
void GameMain::OnFound() {
    PlaySound(right_before_cilp);
    const Ref<Node> spinner = doneObj->Child(0)->Find("anim");
    doneObj->SetActive(true);
    doneObj->SetOpacity(0);
    Sequence()
        .Append(Animate(doneObj).FadeAll(1, 0.3f))
        .Join(Animate(spinner).Rotate(180, 1.2f))
        .Append(Animate(doneObj).FadeAll(0, 0.3f))
        .AppendCallback([this, spinner] {
            spinner->SetRotation(0);
            doneObj->SetActive(false);
            HideCircles();
            circleImg->SetActive(false);
            TurlyDialog::Open(topLayerObj, gameBean->GetTurly(curDoubts), {this, &GameMain::OnTruthClosed});
        });
}

void GameMain::OnTruthClosed() {
    rightObj->SetScale(0);
    rightObj->SetActive(true);
    Sequence()
        .Append(Animate(rightObj).Scale(1, 0.3f))
        .Insert(1, Animate(rightObj).Scale(0, 0.3f))
        .AppendCallback([this] { rightObj->SetActive(false); });
    judging_ = false;
    // curDoubts is still the one just answered: with 3 doubts, index 2 gives 3 >= 3 and the case
    // is solved. canClickTarget stays false on that path, so the solved picture takes no more
    // taps.
    if (curDoubts + 1 >= gameBean->GetCount()) return OnSolved();
    canClickTarget = true;
    ++curDoubts;
    TakeHintFlag();
    // The lambda keeps the number of the doubt it was typed for. If curDoubts has moved on, or a
    // tap is being judged, the rings would belong to the wrong moment and are left out.
    ShowDoubt(curDoubts, [this, doubt = curDoubts] {
        // A quick player may have answered while it was typed.
        if (listIndex == 0 && doubt == curDoubts && canClickTarget) RingTips(curDoubts, [] {});
    });
}

void GameMain::OnSolved() {
    solved_ = true;
    Mode().markShown(true);
    HideCircles();
    Link().SendMessage(DEPTH_LEVEL_EXIT, {listIndex, Mode().config.FLAG, CaseKey(), LV_FINISHTYPE_NORMAL,
                                          UseMark(), Mode().build.GetResListCount()});
    // Progress is saved before the closing animation, so leaving during it loses nothing.
    UpCurLevelData();
    PlaySound(over_clip);
    overObj->SetActive(true);
    overObj->SetScale(2.5f);
    Sequence().Append(Animate(overObj).Scale(1, 0.15f)).AppendInterval(0.6f).AppendCallback([this] {
        StopSound();
        Modes::OverDialog::Open(topLayerObj, {.curLevel = listIndex + 1,
                                              .videoCallback = HintVideoReward(),
                                              .nextCallback = {this, [this] { PlayCase(listIndex + 1); }},
                                              .closeCallback = {this, &GameMain::Leave}});
    });
}

// The heart is taken from the stock at once, but the countdown and the offer of more wait until
// the animation is over. Until then neither a tap nor a restart is accepted.
void GameMain::OnMissed(Vec2 tap) {
    circleImg->SetActive(false);
    hearts_->Lose();
    FixLoveCountState();
    PlaySound(fail_clip);
    Mode().markShown(false);
    wrongObj->SetPosition(tap);
    wrongObj->SetScale(0);
    wrongObj->SetActive(true);
    animLoveObj->SetActive(true);
    animLoveObj->SetScale(1);
    animLoveObj->SetPosition(loveObj->Find("flag")->Position());
    Sequence()
        .Append(Animate(wrongObj).Scale(1, 0.3f))
        .Append(Animate(animLoveObj)
                    .Move(tap + Vec2{0, animLoveObj->Size().y * animLoveObj->WorldScale().y}, 0.8f))
        .AppendInterval(0.6f)
        .Append(Animate(animLoveObj).Scale(0, 0.3f))
        .Join(Animate(wrongObj).Scale(0, 0.3f))
        .AppendCallback([this] {
            animLoveObj->SetActive(false);
            wrongObj->SetActive(false);
            judging_ = false;
            const bool noneLeft = hearts_->AfterLoss(GetCurTimeM());
            FixTimeObjActive(hearts_->IsCounting());
            RefreshTimeDownView();
            // Taps are opened again even under the failure form: the open dialog keeps them out,
            // and a player who earns hearts there can go straight on with the same doubt.
            if (noneLeft) ShowAddLoveDialog(true);
            canClickTarget = true;
        });
}

void GameMain::UpCurLevelData() {
    PrefsData& prefs = DetectiveModule::Of(Mode()).saves;
    // Only the newest case moves progress on. With the current level at 4, solving case 4 makes it
    // 5, while replaying case 2 changes nothing.
    if (listIndex != prefs.GetCurLevel()) return;
    prefs.UpCurLevel(listIndex + 1);
    if (const auto list = GetNode().GetInParents<Modes::HomeListBase>()) list->UpHomeList(listIndex + 1);
}

void GameMain::FixBottomLightState() {
    bottomLightObj->Find("light")->SetActive(!isUseHits);
    bottomLightObj->Find("light2")->SetActive(isUseHits);
}

// Controls

void GameMain::ShowTipDialog() {
    if (!gameBean || isLoading || curDoubts >= gameBean->GetCount()) return;
    if (!isUseHits) {
        if (curHitsCount <= 0) {
            return Modes::GetTipDialog::Open(topLayerObj, HintVideoReward(),
                                             {this, [this] { Link().SendMessage(SHOP_OPEN); }});
        }
        isUseHits = true;
        ++curLevelUseHitCount;
        DetectiveModule::Of(Mode()).saves.UpTipLevelState(resIndex, curDoubts, true);
        Link().AddHits(-1);
        FixBottomLightState();
        Kestrel::KestrelConector::I().OnEventPX_Array(
            {{"event_name", std::string("progre_step_hint")}, {"step_order", curDoubts + 1}});
    }
    Modes::TipDialog::Open(topLayerObj, gameBean->GetTip(curDoubts), resIndex, curDoubts);
}

// A restart waits for the case to load and for a tap to be judged; then nothing of the old try is left.
void GameMain::OnClickReset() {
    if (isLoading || !gameBean || judging_ || IsDialogOpen()) return;
    // The report reads the doubt and the hints used, so it comes before they are reset. The
    // tweens, routines and sound are stopped before the reset too, or a text still being typed
    // could write over it.
    ReportExit(LV_FINISHTYPE_RESTART);
    KillTweens();
    StopRoutines();
    StopSound();
    ResetCaseState();
    solved_ = false;
    // A clock caught while fading out is still active, since only the end of the fade switches it
    // off; this starts the fade again.
    FixTimeObjActive(hearts_->IsCounting());
    StartCase();
    Link().ShowInterstitial(listIndex, AD_SCENE_RESTART);
}

void GameMain::OnClickBack() {
    ExitDialog::Open(topLayerObj, {this, [this] {
                                       Link().ShowInterstitial(listIndex, AD_SCENE_BACK_TO_LIST);
                                       Leave();
                                   }});
}

void GameMain::Leave() {
    // The exit question, the closing dialogs and the end of the list all lead here, so just the
    // first call does the work.
    if (std::exchange(left_, true)) return;
    HideHand();
    StopSound();
    ReportExit(LV_FINISHTYPE_EXIT);
    Link().ReportPanelHidden(kPanel, Kestrel::PanelLevel::scene);
    Link().HideBanner();
    // The list is looked up through the node's parents, so it is told before the node is
    // destroyed.
    if (const auto list = GetNode().GetInParents<Modes::HomeListBase>()) list->ShowCards();
    GetNode().Destroy();
    Link().SendMessage(BACKTOLIST);
}

void GameMain::OnTipsChange() {
    curHitsCount = Link().GetHits();
    hitsText->SetText(std::to_string(curHitsCount));
}

// It belongs to the link, so that a video pays even if this screen has closed meanwhile.
Callback<> GameMain::HintVideoReward() {
    return {this, [this] {
                AddLoveClue(1);
                Link().AddHits(BuildConfig::VIDEO_TIP);
            }};
}

// Hearts

void GameMain::CheckHeartTimeDown() {
    hearts_->CheckHeartTimeDown(GetCurTimeM());
    FixLoveCountState();
    FixTimeObjActive(hearts_->IsCounting());
    RefreshTimeDownView();
}

void GameMain::FixLoveCountState() {
    loveText->SetText(std::to_string(hearts_->Stock()));
    loveObj->Find("add")->SetActive(!hearts_->IsFull());
}

void GameMain::RefreshTimeDownView() { timeText->SetText(hearts_->CountdownText()); }

// Does nothing if the clock is already in the wanted state. It has to be active to be seen fading,
// so it is switched on in both directions, and for hiding it goes off only when the fade is
// complete.
void GameMain::FixTimeObjActive(bool active) {
    if (timeObj->IsActiveSelf() == active) return;
    Animate(timeObj).Kill();
    timeObj->SetOpacity(active ? 0 : 1);
    timeObj->SetActive(true);
    Animate(timeObj).FadeAll(active ? 1 : 0, 0.3f).OnComplete([this, active] { timeObj->SetActive(active); });
}

void GameMain::AddLoveClue(int count) {
    hearts_->AddLoveClue(count, GetCurTimeM());
    FixLoveCountState();
    // A full stock has nothing to wait for, so its clock goes.
    if (hearts_->IsFull()) FixTimeObjActive(false);
}

void GameMain::ShowGetLoveDialog() {
    if (!hearts_->IsFull()) ShowAddLoveDialog(false);
}

// The failure form pays twice as much: if LOVE_COUNT were 2, it would give 4 hearts. Leave is
// passed in both cases, but the dialog runs it only in its failure form.
void GameMain::ShowAddLoveDialog(bool isFail) {
    const auto reward = [this, isFail] {
        Link().SendMessage(DETECTIVE_HEART, {listIndex, Mode().config.FLAG, StepKey()});
        AddLoveClue(BuildConfig::LOVE_COUNT * (isFail ? 2 : 1));
    };
    GetLoveDialog::Open(topLayerObj, isFail, {this, reward}, {this, &GameMain::Leave});
}

}  // namespace tricklet::Detective
