/*
 * Plays a short scene after a win: the thing that was found flies from a given point to its place,
 * Santa changes costume and clip, and a bubble asks for the next thing. Show stores the starting
 * point before it calls the base class, and UpdatePanel works out the find and hands it to
 * PlayScene. From there control runs through tween callbacks, first to Arrive and then to
 * AskForNext. These tweens belong to `scene_`, and OnHide kills them. NextBtnClick leads on to the
 * next level, or to the level list when none is left.
 */
#include <fmt/core.h>

#include "app/audio/AudioManager.h"
#include "app/plugins/Shop.h"
#include "app/plugins/Themes.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/util/Parse.h"
#include "engine/Random.h"
#include "engine/assets/Template.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "level/panels/GetTipBtn.h"
#include "levels/kit/Nodes.h"

namespace tricklet {
namespace {

constexpr std::string_view MAN_LAUGH = "xiao", MAN_IDLE = "idle", MAN_TALK = "talk", DEER_IDLE = "zuozhe";
constexpr std::string_view MAN_DEER_IDLE = "laoren", MAN_DEER_RUN_DILE = "run2", MAN_DEER_RUN = "run";
// Name of the animator trigger that Arrive sets on the fog.
constexpr const char* Fog_Play = "Play";

/// The last three finds. Each one before them is something for Santa to wear or to hold.
constexpr int kReindeer = 9, kSleigh = 10, kMap = 11;

// Used in two places that must stay in step: the button takes this offer, and UpdatePanel reports
// it as shown.
const TipOffer kOffer{"ad_win", "xmsrew"};

/// Santa before and after a find has reached him. Costumes are indices of `skeletonAssets`.
struct Act {
    int costume;
    std::string_view waiting;
    int newCostume;
    std::string_view once, loop;
};

// Each ordinary find moves Santa one costume on: find 0 takes him from 0 to 1, find 8 from 8 to 9.
// That is why the reindeer starts at 9. The sleigh then changes 9 to 10, and the map keeps 10.
// Indices 0 to 10 must therefore exist among the skeletons.
Act ActOf(int find) {
    switch (find) {
        case kReindeer: return {9, MAN_IDLE, 9, MAN_LAUGH, MAN_TALK};
        case kSleigh: return {9, MAN_IDLE, 10, MAN_DEER_IDLE, MAN_DEER_IDLE};
        case kMap: return {10, MAN_DEER_RUN_DILE, 10, MAN_DEER_RUN, MAN_DEER_RUN};
        default: return {find, MAN_IDLE, find + 1, MAN_LAUGH, MAN_TALK};
    }
}

/// What the current level had hidden, from 0. Its name tells, since a device may leave levels out.
int CurrentFind() {
    const LevelManager& levels = LevelManager::I();
    // The part after the last underscore is the number, so a name ending in "_5" gives find 4.
    // When that part is no number, the manager's current level stands in for it.
    const int number = ParseInt(Split(levels.CurrentLevelName(), '_').back()).value_or(levels.CurrentLevel());
    // The result indexes the lists of things and anchors, so it is held between 0 and 11 whatever
    // the name says. Those lists need twelve entries.
    return std::clamp(number - 1, 0, kMap);
}

}  // namespace

/// The win screen of Santa's levels: what was found flies to him, and he asks for the next thing.
/// Its argument is the screen point from which the thing sets off.
class Xmas2WinPanel : public Kestrel::UIPanelBase {
public:
    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        // The strings are keys of the panel's data. Members may be renamed freely, but a changed
        // key no longer finds its object.
        f("_NextBtn", nextBtn_)("_GetKeyBtn", getKeyBtn_)("GetTipBtn", getTipBtn_)("clapTarget", clapTarget_);
        f("titleText", titleText_)("titleImg", titleImg_)("dialogText", dialogText_)("dialogImg", dialogImg_);
        f("manSkeleton", manSkeleton_)("deerSkeleton", deerSkeleton_)("skeletonAssets", skeletonAssets_);
        f("fogAni", fogAni_)("thingsAnchors", thingsAnchors_)("thingsOriTrans", thingsOriTrans_);
    }

    void Initialized() override {
        nextBtn_->onClick.Connect(this, &Xmas2WinPanel::NextBtnClick);
        getKeyBtn_->onClick.Connect(this, [] { kOffer.Take(); });
    }

    void Show(const Kestrel::Args& para) override {
        // A second call while the panel is up must not move the starting point of a flight under
        // way.
        if (IsShown()) return;
        // Without a point among the arguments the thing sets off from the panel's own position.
        thingsPos_ = para.Find<Vec2>(0).value_or(Position());
        SetActive(true);
        UIPanelBase::Show(para);
    }

    // Going back does the same as the Next button, so it also moves the game on.
    bool Escape() override {
        NextBtnClick();
        return true;
    }

private:
    void UpdateText() override {
        titleText_->SetText(GameText("win_title"));
        // The width is measured after the text is set. A text 400 wide gives an image of 530, cut
        // to the panel's width if that is smaller.
        titleImg_->SetWidth(std::min(titleText_->PreferredWidth() + 130, Size().x));
        // Find 0 asks with text 1 and find 10 with text 11. After the map there is no twelfth
        // text, and Arrive leaves the bubble closed for that find too.
        if (const int next = CurrentFind() + 1; next <= kMap) {
            dialogText_->SetText(GameText(fmt::format("xmas2020_target_{}", next)));
        }
    }

    void UpdatePanel() override {
        UIPanelBase::UpdatePanel();
        // With no level left to load, this win has finished the theme.
        if (!LevelManager::I().HasNextLevel()) IThemeManager::I().SetThemeCompleted(LevelType::xmas2020);
        PlayScene(CurrentFind());
        GetNode().BringToFront();
        getTipBtn_->InitStyle();
        getKeyBtn_->GetNode().SetSiblingIndex(Random::Int(0, 2));
        kOffer.ReportShown();
    }

    void EnterAnimation() override {
        UIPanelBase::EnterAnimation();
        AudioManager::PlayWinClap();
        // Starts one panel height below its parent's origin, so that it rises to the clap target.
        TweenTarget->SetLocalPosition({0, -Size().y});
        tweener = Animate(TweenTarget).Move(clapTarget_->Position(), 0.7f).SetEase(Ease::OutCubic);
    }

    void OnHide() override {
        UIPanelBase::OnHide();
        // A flight or pause still running would otherwise call Arrive or AskForNext on a hidden
        // panel.
        scene_.KillTweens();
        AudioManager::ClapRingDown();
        getTipBtn_->OnHide();
    }

    void PlayScene(int find) {
        // The reindeer comes on stage only when it is the find, and then goes with Santa's costumes.
        Deactivate({dialogImg_, fogAni_});
        ShowReindeer(false);
        Dress(ActOf(find).costume)->PlayLoop(ActOf(find).waiting);

        // Also brings back a picture that Arrive switched off at an earlier show.
        ActivateOnly(thingsOriTrans_, find);
        const Ref<Node> thing = thingsOriTrans_[find], place = thingsAnchors_[find];
        // An earlier flight left the picture at its anchor with the anchor's scale, so both are
        // reset before the new one.
        thing->SetPosition(thingsPos_);
        thing->SetScale(1);
        scene_.Animate(thing).Move(place->Position(), 0.5f);
        // Both tweens last 0.5 seconds, so the end of this one also marks the end of the move.
        scene_.Animate(thing).Scale(place->Scale(), 0.5f).OnComplete([this, find] { Arrive(find); });
    }

    // Builds the costume anew even when its number stays the same, as with the reindeer. The
    // `once` clip plays first and `loop` is queued behind it.
    void Arrive(int find) {
        const Act act = ActOf(find);
        const Ref<ClipPlayer> santa = Dress(act.newCostume);
        santa->Play(act.once);
        santa->QueueLoop(act.loop);
        ShowReindeer(find == kReindeer);

        thingsOriTrans_[find]->SetActive(false);
        fogAni_->SetPosition(thingsAnchors_[find]->Position());
        fogAni_->SetActive(true);
        fogAni_->SetTrigger(Fog_Play);
        scene_.Sequence().AppendInterval(0.3f).OnComplete([this] { fogAni_->SetActive(false); });
        // The bubble waits 2.8 seconds from the arrival, about 3.3 from the start of the flight.
        if (find != kMap) scene_.Sequence().AppendInterval(2.8f).OnComplete([this] { AskForNext(); });
    }

    void AskForNext() {
        dialogImg_->SetActive(true);
        dialogImg_->SetScale({-0.2f, 0.2f});
        scene_.Animate(dialogImg_).Scale(-1, 0.3f).SetEase(Ease::OutBack);
    }

    // Destroys the costume worn so far, so a player returned by an earlier call must not be used
    // afterwards. An index outside the list throws from `at`.
    Ref<ClipPlayer> Dress(int costume) {
        for (const Ref<Node>& worn : manSkeleton_->Children()) worn->Destroy();
        return skeletonAssets_.at(costume).Instantiate<ClipPlayer>(manSkeleton_);
    }

    void ShowReindeer(bool shown) {
        deerSkeleton_->SetActive(shown);
        if (shown) deerSkeleton_->PlayLoop(DEER_IDLE);
    }

    void NextBtnClick() {
        Close();
        AudioManager::PlayBtnClick();
        LevelManager& levels = LevelManager::I();
        // At the end of the theme the level list takes the place of the play panel, and neither
        // sale nor ad follows.
        if (!levels.HasNextLevel()) {
            Kestrel::UIPanelManager::I().ShowPanel("ThemeLevelPanel", {LevelType::xmas2020});
            Kestrel::UIPanelManager::I().HidePanel("PlayPanel");
            return;
        }
        levels.LoadNextLevel();
        // At most one interruption follows a win: an opened sale panel ends the method before the
        // ad is requested.
        if (ICheckInManager::I().OpenSpSaleOffPanel()) return;
        SDKManager::ShowInterstitialAds(levels.CurrentLevel(), Kestrel::Kestrel_Const::AD_SCENE_NEXT);
    }

    Ref<Button> nextBtn_, getKeyBtn_;
    Ref<GetTipBtn> getTipBtn_;
    Ref<Text> titleText_, dialogText_;
    Ref<Node> titleImg_, dialogImg_, clapTarget_;
    /// Holds one of `skeletonAssets_`.
    Ref<Node> manSkeleton_;
    std::vector<Template> skeletonAssets_;
    Ref<ClipPlayer> deerSkeleton_;
    Ref<Animator> fogAni_;
    /// For each find: its place in the scene, and the picture that flies there.
    std::vector<Ref<Node>> thingsAnchors_, thingsOriTrans_;

    // Written by Show and read by PlayScene.
    Vec2 thingsPos_;
    /// Owns the scene's tweens, so that none outlasts its show.
    Object scene_;
};
TRICKLET_COMPONENT(Xmas2WinPanel);

}  // namespace tricklet
