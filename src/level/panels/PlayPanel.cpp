#include "level/panels/PlayPanel.h"

#include "app/MainSubType.h"
#include "app/audio/AudioManager.h"
#include "app/config/ConfigManager.h"
#include "app/plugins/Shop.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/OptionalPanels.h"
#include "engine/Time.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "framework/connector/KestrelConector.h"
#include "level/LevelManager.h"
#include "level/marks/ResultCtrlManager.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

/// Canvas units from the top of the safe area to the middle of the top bar, and on to its underside.
constexpr float kTopBarCentre = 114, kTopBarHalf = 74;
constexpr float kBottomBarHeight = 172;
constexpr float kBorderThickness = 100, kSideBorderShortfall = 206;
constexpr float kPulseScale = 1.2f;
constexpr std::string_view CHECK_LAYER = "LayerCheck";

LevelType CurrentType() { return UserDataManager::I().GetCurrentType(); }
bool ModeHasHints() { return CurrentType() != LevelType::game99; }
int OpenedHints() { return UserDataManager::I().GetLvTipsStatus(LevelManager::I().CurrentLevelName()); }

bool AllHintsOpen() {
    const auto& hints =
        LanguageManager::I().GetLevelGuideWithLevel(LevelManager::I().CurrentLevelName()).guides;
    return !hints.empty() && OpenedHints() >= std::ssize(hints);
}

/// Counts one step off. True once, when the time is up.
bool RunsOut(std::optional<float>& seconds) {
    if (!seconds) return false;
    *seconds -= Time::kStep;
    if (*seconds > 0) return false;
    seconds.reset();
    return true;
}

}  // namespace

TRICKLET_COMPONENT(PlayPanel);

void PlayPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("_Left", borders_.left)("_Right", borders_.right)("_Top", borders_.top)("_Bottom", borders_.bottom);
    f("_BorderTEx", borders_.underQuestion)("_LvPointAns", titleDots_);
    f("_LeftCollider", leftCollider_)("_RightCollider", rightCollider_);
    f("_TopCollider", topCollider_)("_BottomCollider", bottomCollider_);
    f("topContent", topContent_)("playContent", playContent_)("bottomContent", bottomContent_);
    f("listBtn", listBtn_)("shopBtn", shopBtn_)("backBtn", backBtn_)("_LevelText", levelText_)("redMark",
                                                                                               redMark_);
    f("bottomBulbTipBtn", tipBtn_)("botBulbResBtn", restartBtn_)("botBulbSkipBtn", skipBtn_);
    f("bottomTipRoot", bottomTipRoot_)("botTipImg", botTipImg_)("bulbTipText", bulbTipText_)("bulbAni",
                                                                                             bulbAni_);
    f("_levelTextPos", levelTextPos_)("levelCheckLayer", levelCheckLayer_)("mask", mask_)("_maskImg",
                                                                                          maskImg_);
    f("tipConScaleSp", tipConScaleSp_).Optional("BubbleBtn", bubbleBtn_);
}

void PlayPanel::Initialized() {
    backBtn_->onClick.Connect(this, &PlayPanel::BackBtnClick);
    listBtn_->onClick.Connect(this, &PlayPanel::LevelBtnClick);
    shopBtn_->onClick.Connect(this, &PlayPanel::ShopBtnClick);
    tipBtn_->onClick.Connect(this, &PlayPanel::TipBtnClick);
    restartBtn_->onClick.Connect(this, &PlayPanel::RestartBtnAdBtnClick);
    skipBtn_->onClick.Connect(this, &PlayPanel::SkipBtnClick);
    for (std::size_t i = 0; i < borders_.titleDots.size(); ++i) borders_.titleDots[i] = titleDots_.at(i);
    shopBtn_->SetActive(PanelExists("ShopAdPanel"));
    RepaireBorder();
    ICheckInManager::I().RegisterRedMark({this, [this](bool shown) { redMark_->SetActive(shown); }});
    ResultCtrlManager::I().SetParent(playContent_);
}

void PlayPanel::RepaireBorder() {
    const Vec2 canvas = UIPanelManager::RealCanvasSize();
    for (const auto side : {leftCollider_, rightCollider_}) {
        side->SetSize({kBorderThickness, canvas.y - kSideBorderShortfall});
    }
    for (const auto end : {topCollider_, bottomCollider_}) end->SetSize({canvas.x, kBorderThickness});
}

void PlayPanel::InitLayout() {
    UIPanelBase::InitLayout();
    topContent_->SetAnchoredPosition({0, -kTopBarCentre - UIPanelManager::I().GetSafeAreaTop()});
}

void PlayPanel::Show(const Kestrel::Args& para) {
    LevelManager& levels = LevelManager::I();
    levels.SetLevelParent(playContent_);
    if (para.IsEmpty()) {
        levels.RestartLevel(false);
    } else if (para.Get<bool>(0)) {
        levels.LoadLevel(para.Get<std::string>(1));
    } else {
        levels.LoadLevel(para.Get<int>(1));
    }
    UIPanelBase::Show(para);
}

void PlayPanel::UpdatePanel() {
    UIPanelBase::UpdatePanel();
    backBtn_->SetActive(CurrentType() != LevelType::normal);
    redMark_->SetActive(ICheckInManager::I().CanShowRedMark());
    bottomContent_->SetActive(true);
    UpdateTips();
}

void PlayPanel::OnHide() {
    UIPanelBase::OnHide();
    LevelManager::I().HideLevel(true);
}

void PlayPanel::Invoke(int id, const Kestrel::Args& objs) {
    switch (id) {
        case PlayNotice::RefreshTips: UpdateTips(); break;
        case PlayNotice::Pause:
            LevelManager::I().LevelPause(objs.IsEmpty() ? CheckLevelBasePause() : objs.Get<bool>(0));
            break;
        case PlayNotice::RefreshBulb: UpdateBulbStates(); break;
        case PlayNotice::LayOut: UpdatePlayContent(objs.Get<float>(0)); break;
        case PlayNotice::Mask: mask_->SetActive(objs.Get<bool>(0)); break;
        case PlayNotice::WithdrawBubble:
            if (bubbleBtn_) bubbleBtn_->HideBtn(true);
            break;
    }
}

Kestrel::Arg PlayPanel::InvokeFunc(int id, const Kestrel::Args&) {
    switch (id) {
        case PlayQuery::Borders: return borders_;
        case PlayQuery::MaskImage: return maskImg_;
        case PlayQuery::QuestionAnchor: return levelTextPos_;
        case PlayQuery::TipsCounter: return bottomTipRoot_->IsActive() ? bottomTipRoot_ : Kestrel::Arg();
        default: return {};
    }
}

bool PlayPanel::CheckLevelBasePause() const {
    const std::vector<Ref<Node>> hits = Raycast(levelCheckLayer_->Position());
    return hits.empty() || hits.front()->Name() != CHECK_LAYER;
}

// Buttons

bool PlayPanel::Escape() {
    BackBtnClick();
    return true;
}

void PlayPanel::BackBtnClick() {
    if (CurrentType() == LevelType::normal) return LevelBtnClick();
    Close();
    UIPanelManager::I().ShowPanel("ThemeLevelPanel", {CurrentType()});
}

void PlayPanel::LevelBtnClick() {
    Close();
    const bool normal = CurrentType() == LevelType::normal;
    UIPanelManager::I().ShowPanel("MainPanel", {normal ? MainSubType::listNormal : MainSubType::theme});
}

void PlayPanel::ShopBtnClick() {
    AudioManager::PlayBtnClick();
    UIPanelManager::I().ShowPanel("ShopAdPanel");
}

void PlayPanel::TipBtnClick() {
    if (!ModeHasHints() || LevelManager::I().IsEndScreen()) return;
    AudioManager::PlayBtnClick();
    UIPanelManager::I().ShowPanel("HelpPanel");
}

void PlayPanel::SkipBtnClick() {
    if (LevelManager::I().IsEndScreen()) return;
    AudioManager::PlayBtnClick();
    UIPanelManager::I().ShowPanel("SkipPanel");
}

void PlayPanel::RestartBtnAdBtnClick() {
    restarting_ = true;
    AudioManager::PlayBtnClick();
    LevelManager::I().RestartLevel(true);
}

// Layout

void PlayPanel::UpdatePlayContent(float questionHeight) {
    auto& host = Kestrel::KestrelConector::I();
    host.ShowBanner();
    const bool playable = !LevelManager::I().IsEndScreen();
    const float top = UIPanelManager::I().GetSafeAreaTop() + kTopBarCentre + kTopBarHalf + questionHeight;
    const float floor = UIPanelManager::I().GetSafeAreaBottom() + host.GetBannerHeight();
    playContent_->SetOffsets({0, floor + (playable ? kBottomBarHeight : 0)}, {0, -top});
    bottomContent_->SetAnchoredPosition({0, floor + kBottomBarHeight / 2});
    bottomContent_->SetActive(playable);
    levelText_->SetActive(playable);

    if (playable) {
        UpdateLvName();
        InitTipGuide();
    } else {
        StopPulse();
        PutBubbleAway();
    }
    restarting_ = false;
}

void PlayPanel::UpdateLvName() {
    const std::string title = LevelManager::I().GetLevelTitle();
    levelText_->SetText(title);
    // All three rings go round the full stop of this very title, so it never matters which a level takes.
    const Rect stop = levelText_->CharacterBounds(static_cast<int>(title.find('.')));
    for (const Ref<Node> dot : titleDots_) {
        dot->SetLocalPosition({stop.Centre().x, dot->LocalPosition().y});
        dot->SetActive(false);
    }
}

// The hint button and the reward bubble

void PlayPanel::InitTipGuide() {
    StopPulse();
    bulbAni_->SetBool("bulbDisable", !ModeHasHints());
    const TipHighLightConfig rule = ConfigManager::I().GetTipHighLight();
    if (ModeHasHints() && UserDataManager::I().GetUserData().TallestLv(LevelType::normal) >= rule.level) {
        untilPulse_ = rule.secs;
    }
    UpdateBulbStates();

    untilBubble_.reset();
    if (!restarting_ || !ModeHasHints()) PutBubbleAway();
    if (!restarting_ && ModeHasHints()) ArmBubble();
}

void PlayPanel::UpdateBulbStates() {
    if (OpenedHints() > 0) StopPulse();
    bulbAni_->SetBool("bulbLight", ModeHasHints() && AllHintsOpen());
    UpdateBadge();
}

void PlayPanel::UpdateTips() {
    bulbTipText_->SetText(std::to_string(ProfitManager::I().Tips()));
    UpdateBadge();
}

void PlayPanel::UpdateBadge() {
    botTipImg_->SetActive(ModeHasHints() && ProfitManager::I().Tips() <= 0 && !AllHintsOpen());
}

void PlayPanel::StopPulse() {
    untilPulse_.reset();
    Animate(bottomTipRoot_).Kill();
    bottomTipRoot_->SetScale(1);
}

void PlayPanel::PutBubbleAway() {
    untilBubble_.reset();
    if (!bubbleBtn_) return;
    bubbleBtn_->HideBtn(false);
    bubbleBtn_->SetActive(false);
}

void PlayPanel::ArmBubble() {
    if (!bubbleBtn_ || IBubbleManager::I().OpenBubble() <= 0) return;
    if (const auto& config = ConfigManager::I().GetBubbleConfig()) untilBubble_ = config->limitSec;
}

void PlayPanel::OnUpdate() {
    if (RunsOut(untilPulse_)) Animate(bottomTipRoot_).Pulse(kPulseScale, tipConScaleSp_);
    if (RunsOut(untilBubble_) && ProfitManager::I().Tips() <= 0) {
        bubbleBtn_->SetActive(true);
        bubbleBtn_->InitShareBtn(ConfigManager::I().GetBubbleConfig()->appearSec);
    }
}

}  // namespace tricklet
