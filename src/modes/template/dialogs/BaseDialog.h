#pragma once

#include <string_view>

#include "engine/motion/Tween.h"
#include "modes/template/module/ModeComponent.h"

namespace tricklet::Modes {

/// A pop-up of a mode. It fades and grows in, and when it is dismissed it fades out, destroys itself
/// and only then calls back.
class BaseDialog : public ModeComponent {
public:
    virtual void Show();
    void Hide() { OnDismiss({}); }
    /// Ignored, with its callback, once the dialog is closing.
    virtual void OnDismiss(Callback<> callback);
    bool IsDialogClose() const { return isClose_; }
    /// Still growing in, or already going.
    bool IsAnimating() const { return !isShown_ || isClose_; }

    void Bind(Fields& f) override;

protected:
    /// Loads one of the mode's dialog templates, puts it under `parent`, lets `setUp` fill it in, and
    /// shows it.
    template <class Dialog>
    static void Load(Ref<Node> parent, std::string_view name, std::function<void(Dialog&)> setUp) {
        const auto open = [parent, setUp = std::move(setUp)](Template loaded) {
            const Ref<Dialog> dialog = loaded.Instantiate<Dialog>(parent);
            setUp(*dialog);
            static_cast<BaseDialog&>(*dialog).Show();
        };
        Module& mode = ModeOf(*parent);
        mode.loader.LoadRes<Template>(mode.paths.GetDialogPath(name), {parent, open});
    }

    /// What it is reported as, after the mode's flag.
    virtual std::string_view PanelName() const = 0;
    /// Its share of a screen of 1080 by 1920 is the scale of the panel.
    virtual Vec2 GetDefaultSize() const { return {940, 1080}; }

    /// Once, just after `Show`.
    virtual void OnStart() {}
    /// Each step, until it is closing.
    virtual void OnUpdate() {}
    virtual void PlayShowClip() { Mode().audio.ShowDialog(); }
    /// The panel has its scale, and is about to appear.
    virtual void ShowBefore() {}
    /// Brings the panel in while the dialog fades in.
    virtual Tween GrowIn(float scale);
    /// These two report to the application.
    virtual void ShowEnd();
    virtual void HideEnd();

    /// For a dialog with a closing of its own: false when it is closing already.
    bool BeginClose() { return !std::exchange(isClose_, true); }
    /// Whether a tap beside the panel and the back key close it.
    void SetCanTouchOutCancel(bool can) { cantouchOutCancel_ = can; }

    static constexpr float kFadeSeconds = 0.3f;
    Ref<Node> animationObj;

private:
    void Start() final;
    void Update() final;
    float InitRatio();

    Ref<Node> bgObj;
    Tween showing_;
    bool isShown_ = false, isClose_ = false, cantouchOutCancel_ = true;
};

}  // namespace tricklet::Modes
