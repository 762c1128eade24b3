/*
 * Shows a code field that scales in on its first update and loses input focus when the game
 * regains its own. OnStart records the panel for Instance and subscribes to focus changes.
 */
#include "app/prompts/CDKPanel.h"

#include "app/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "framework/widgets/CustomAnimation.h"

namespace tricklet {
namespace {

struct LastStarted {
    Ref<CDKPanel> panel;
};

}  // namespace

TRICKLET_COMPONENT(CDKPanel);

Ref<CDKPanel> CDKPanel::Instance() { return Shared<LastStarted>().panel; }

void CDKPanel::Bind(Fields& f) {
    PopupPanel::Bind(f);
    f("BackGameBtn", BackGameBtn)("GetOkBtn", GetOkBtn)("inputField", inputField);
    f("ScaleContent", ScaleContent);
}

void CDKPanel::OnStart() {
    Shared<LastStarted>().panel = this;
    Input::I().focusChanged.Connect(this, &CDKPanel::OnFocusChanged);
}

void CDKPanel::UpdatePanel() {
    PopupPanel::UpdatePanel();
    // entered_ is never reset, so a second showing of this panel skips the animation.
    if (std::exchange(entered_, true)) return;
    Kestrel::CustomAnimation::I().PlayScale(ScaleContent, {}, SCALE_PANEL_ORI, DURATION_PANEL_SHOW);
}

void CDKPanel::Dismiss() { AudioManager::PlayBtnClick(); }

void CDKPanel::OnFocusChanged(bool focus) {
    // Works in two steps: losing focus while shown sets lostFocus_, and the next gain unfocuses
    // the field and clears the flag.
    if (focus && lostFocus_) inputField->Unfocus();
    lostFocus_ = !focus && IsShown();
}

}  // namespace tricklet
