/*
 * Takes a panel through its shows and hides and reports them to the manager's adapter. A show
 * completes before its enter transition plays, while a hide completes after the quit transition.
 * state_ changes as soon as a hide begins, so a panel that slides out is still active but no
 * longer shown, and showing it then starts a full new show.
 */
#include "framework/panels/UIPanelBase.h"

#include "framework/panels/UIPanelManager.h"

namespace tricklet::Kestrel {
namespace {

IPanelAdapt& Host() { return UIPanelManager::I().PanelAdapt(); }

}  // namespace

void Read(const FieldValue& value, PanelLayer& out) {
    using enum PanelLayer;
    out = value.Choice<PanelLayer>(
        {{"bottom", bottom}, {"center", center}, {"top", top}, {"overlay", overlay}});
}

void Read(const FieldValue& value, PanelLevel& out) {
    using enum PanelLevel;
    out = value.Choice<PanelLevel>({{"none", none}, {"scene", scene}, {"toggle", toggle}, {"popup", popup}});
}

void Read(const FieldValue& value, PanelTransition& out) {
    using enum PanelTransition;
    out = value.Choice<PanelTransition>({{"none", none}, {"pop", pop}, {"slide", slide}});
}

void UIPanelBase::Bind(Fields& f) {
    f("PanelLayer", panelLayer)("PanelLevel", panelLevel)("transition", transition);
    // A pop or slide needs a target by the first show, whether from here or set in OnAwake as the
    // stock panels do.
    f.Optional("TweenTarget", TweenTarget);
}

void UIPanelBase::InitLayout() { GetNode().SetOffsets({}, {}); }

void UIPanelBase::Show(const Args&) {
    const bool wasShown = IsShown();
    EventDepth(true);
    SetActive(true);
    BringToFront();
    state_ = State::Shown;
    if (!wasShown) {
        // A quit tween may still be running, and its completion would deactivate the panel again.
        tweener.Kill();
        updating_ = false;
    }
    UpdatePanel();
    if (!wasShown && IsShown()) EnterAnimation();
}

void UIPanelBase::Hide(bool destroy) {
    // A second hide isn't reported here again, but it restarts the quit, so its own destroy flag
    // counts.
    if (std::exchange(state_, State::Hidden) != State::Hidden) EventDepth(false);
    tweener.Kill();
    QuitAnimation(destroy);
}

void UIPanelBase::Close(bool destroy) { UIPanelManager::I().HidePanel(PanelName(), destroy); }

void UIPanelBase::Update() {
    if (updating_) OnUpdate();
}

void UIPanelBase::OnHide() { Host().OnPanelHideCompleted(PanelName()); }

void UIPanelBase::EnterAnimation() {
    OnAnimationCompleted(PanelActionType::enter, false);
    if (!IsShown()) return;  // a tween started now would outlive the hide
    if (transition == PanelTransition::pop) {
        TweenTarget->SetScale(SCALE_PANEL_ORI);
        tweener = Animate(TweenTarget).Scale(1, DURATION_PANEL_SHOW).SetEase(EASE_PANEL_SCALE);
    } else if (transition == PanelTransition::slide) {
        // On a panel 1080 wide the target slides from x = -1080 to 0 and keeps its y.
        TweenTarget->SetAnchoredPosition({-Size().x, TweenTarget->AnchoredPosition().y});
        tweener = Animate(TweenTarget).MoveAnchoredX(0, DURATION_PANEL_SHOW).SetEase(EASE_PANEL_SHOW);
    }
}

void UIPanelBase::QuitAnimation(bool destroy) {
    const auto complete = [this, destroy] { OnAnimationCompleted(PanelActionType::quit, destroy); };
    // Without a slide to play, the hide completes before Hide returns.
    if (transition != PanelTransition::slide || !IsActive()) return complete();
    tweener = Animate(TweenTarget).MoveAnchoredX(-Size().x, DURATION_PANEL_SHOW).SetEase(EASE_PANEL_SHOW);
    tweener.OnComplete(complete);
}

void UIPanelBase::OnAnimationCompleted(PanelActionType panelAction, bool destroy) {
    if (panelAction == PanelActionType::enter) {
        updating_ = true;
        Host().OnPanelShowCompleted(PanelName());
        return;
    }
    SetActive(false);
    OnHide();
    // Destroying comes last, since OnHide still reads the panel's name.
    if (destroy) GetNode().Destroy();
}

void UIPanelBase::EventDepth(bool showOrHide) {
    if (panelLevel == PanelLevel::none) return;
    const int level = static_cast<int>(panelLevel);
    if (showOrHide) {
        Host().OnEvent_Depth_PanelShow(PanelName(), level);
    } else if (panelLevel != PanelLevel::toggle) {
        Host().OnEvent_Depth_PanelHide(PanelName(), level);
    }
}

}  // namespace tricklet::Kestrel
