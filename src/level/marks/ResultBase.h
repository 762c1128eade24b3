#pragma once

#include "engine/Component.h"

namespace tricklet {

/// One mark. Its animator has the triggers "Show" and "Hide", and its clips end with the events
/// "ShowCompleted" and "HideCompleted".
class ResultBase : public Component {
public:
    void InitAction(Callback<> shown, Callback<> gone);
    void SetShow();
    void SetHide();
    void ShowCompleted() { showAction_(); }
    void HideCompleted() { hideAction_(); }

    void Bind(Fields& f) override;

private:
    /// A part that stands to the right, or to the left when it would leave the screen.
    Ref<Node> aside_;
    Callback<> showAction_, hideAction_;
};

/// A tick and a cross that a template shows in their own places, rather than through `ResultCtrlManager`.
class ResultRoot : public Component {
public:
    /// Hides both.
    void Init(const Callback<>& shown, const Callback<>& gone);
    void ShowTrue();
    void ShowFalse();

    void Bind(Fields& f) override;

private:
    Ref<ResultBase> tick_, cross_;
};

}  // namespace tricklet
