#pragma once

#include <string>

#include "framework/panels/UIPanelBase.h"

namespace tricklet::Kestrel {

/// A panel whose template uses "UI/Popup": level `popup`, "card" pops in, and the "close" button (if
/// the template keeps it) and the back key both dismiss it.
///
///     class ExitPanel : public PopupPanel {
///         void UpdateText() override { SetTitle(Label("exit_title")); }
///     };
class PopupPanel : public UIPanelBase {
public:
    PopupPanel();
    bool Escape() override;

protected:
    /// What the close button and the back key do.
    virtual void Dismiss() { Close(); }
    /// Sets the heading and fits its pill around it.
    void SetTitle(std::string title);
    /// An override calls this too.
    void OnAwake() override;
};

/// A panel whose template uses "UI/Screen": level `scene`, "page" slides in and out, and the "back"
/// button (if the template keeps it) and the back key both dismiss it.
class ScreenPanel : public UIPanelBase {
public:
    ScreenPanel();
    bool Escape() override;

protected:
    /// What the back button and the back key do.
    virtual void Dismiss() { Close(); }
    void SetTitle(std::string title);
    /// Keeps a header and the list below it clear of the notch and the banner. `listDrop` is from the top
    /// of the safe area.
    static void FitToSafeArea(Ref<Node> header, Ref<Node> list, float listDrop = 200);
    /// An override calls this too.
    void OnAwake() override;
};

}  // namespace tricklet::Kestrel
