#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "framework/Args.h"
#include "framework/panels/IPanelAdapt.h"

namespace tricklet::Kestrel {

/// How a panel's `TweenTarget` comes and goes: `pop` grows and vanishes at once, `slide` comes from
/// the left and goes back there.
enum class PanelTransition { none, pop, slide };

/// A screen or pop-up. Only `UIPanelManager` creates, shows and hides one. An override of `Bind`,
/// `Show`, `InitLayout`, `UpdatePanel`, `OnHide` or an animation calls its base's too.
///
/// Fields, all optional: "PanelLayer" ("top"), "PanelLevel" ("none"), "transition" ("none") and the
/// node that it moves, "TweenTarget".
class UIPanelBase : public Component {
public:
    static constexpr Ease EASE_PANEL_SHOW = Ease::OutCubic;
    static constexpr Ease EASE_PANEL_SCALE = Ease::OutBack;
    static constexpr float DURATION_PANEL_SHOW = 0.3f;
    static constexpr float SCALE_PANEL_ORI = 0.3f;

    /// The name it was created under, or else its node's.
    const std::string& PanelName() const { return panelName_.empty() ? Name() : panelName_; }
    PanelLayer Layer() const { return panelLayer; }
    /// From a show until the next hide, which is before the quit animation ends.
    bool IsShown() const { return state_ == State::Shown; }
    /// Still coming or going.
    bool IsAnimating() const { return tweener.IsActive(); }

    void Bind(Fields& f) override;
    /// Once, before the first layout and show: the place to connect buttons.
    virtual void Initialized() {}
    /// Before every show. The base makes the panel fill its layer.
    virtual void InitLayout();
    /// An override reads its arguments first. On a shown panel it only reports and refreshes.
    virtual void Show(const Args& para);
    void Hide(bool destroy);
    /// The back key; true keeps it from the panels behind.
    virtual bool Escape() { return false; }
    /// A command or query through the manager. The ids are the panel's own.
    virtual void Invoke(int /*id*/, const Args& /*objs*/) {}
    virtual Arg InvokeFunc(int /*id*/, const Args& /*objs*/) { return {}; }
    /// The language changed.
    virtual void UpdateTextForce() { UpdateText(); }

protected:
    /// Hides this panel through the manager.
    void Close(bool destroy = false);

    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Each step, once the show has completed.
    virtual void OnUpdate() {}
    virtual void OnDestrory() {}
    /// On every show. It may hide the panel again, which ends that show.
    virtual void UpdatePanel() { UpdateText(); }
    /// Sets every text that depends on the language.
    virtual void UpdateText() {}
    /// After the quit animation, with the node already inactive.
    virtual void OnHide();

    /// Completes the show at once, then plays the transition.
    virtual void EnterAnimation();
    /// Plays the transition, then completes the hide.
    virtual void QuitAnimation(bool destroy);
    virtual void OnAnimationCompleted(PanelActionType panelAction, bool destroy);
    virtual void EventDepth(bool showOrHide);

    Ref<Node> TweenTarget;
    PanelLayer panelLayer = PanelLayer::top;
    PanelLevel panelLevel = PanelLevel::none;
    PanelTransition transition = PanelTransition::none;
    /// The running enter or quit tween.
    Tween tweener;

private:
    friend class UIPanelManager;
    enum class State { Created, Shown, Hidden };

    void Awake() final { OnAwake(); }
    void Start() final { OnStart(); }
    void Update() final;
    void OnDestroy() final { OnDestrory(); }

    std::string panelName_;
    State state_ = State::Created;
    bool updating_ = false;
};

void Read(const FieldValue& value, PanelLayer& out);
void Read(const FieldValue& value, PanelLevel& out);
void Read(const FieldValue& value, PanelTransition& out);

}  // namespace tricklet::Kestrel
