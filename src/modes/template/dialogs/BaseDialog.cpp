/*
 * Opens and closes a popup, with hooks for the dialogs built on it. Show sizes animationObj before
 * ShowBefore runs, then fades and grows it in; only when that ends is isShown_ set, which lets the
 * back button close it. OnDismiss sets isClose_, which stops the updates, and plays the way out
 * before destroying the node.
 */
#include "modes/template/dialogs/BaseDialog.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace tricklet::Modes {

void BaseDialog::Bind(Fields& f) {
    f("animationObj", animationObj).Optional("bgObj", bgObj);
    f.Handler("Hide", [this] { Hide(); });
}

void BaseDialog::Start() {
    if (bgObj && !bgObj->Get<Button>()) {
        bgObj->Add<Button>()->onClick.Connect(this, [this] {
            if (cantouchOutCancel_) Hide();
        });
    }
    OnStart();
}

void BaseDialog::Update() {
    if (isClose_) return;
    if (isShown_ && cantouchOutCancel_ && Link().WasBackPressed()) Hide();
    OnUpdate();
}

void BaseDialog::Show() {
    PlayShowClip();
    const float scale = InitRatio();
    ShowBefore();
    GetNode().SetOpacity(0);
    showing_ =
        Sequence().Append(Animate(this).FadeAll(1, kFadeSeconds)).Join(GrowIn(scale)).OnComplete([this] {
            isShown_ = true;
            ShowEnd();
        });
}

Tween BaseDialog::GrowIn(float scale) {
    animationObj->SetScale(scale / 2);
    return Animate(animationObj).Scale(scale, kFadeSeconds).SetEase(Ease::OutBack);
}

float BaseDialog::InitRatio() {
    constexpr Vec2 kReference{1080, 1920};
    constexpr float kWidestPhone = 1080.f / 1900;
    const Vec2 screen = Scene::I().ScreenSize();
    const Vec2 share{GetDefaultSize().x / kReference.x, GetDefaultSize().y / kReference.y};
    // With shares of 1 and 1.25, a 1080 x 1920 screen (0.5625, under the limit of about 0.568)
    // takes 1.25, and a 1536 x 2048 one (0.75) takes 1. Landscape replaces either result below.
    float scale =
        screen.x / screen.y > kWidestPhone ? std::min(share.x, share.y) : std::max(share.x, share.y);
    if (screen.x > screen.y) scale = share.y * Size().y / kReference.y;
    animationObj->SetScale(std::abs(scale));
    return std::abs(scale);
}

void BaseDialog::OnDismiss(Callback<> callback) {
    // A second call ends here, and its callback is dropped.
    if (std::exchange(isClose_, true)) return;
    if (showing_.IsActive()) {
        showing_.Kill();
        // The killed opening won't get to its own ShowEnd, so it is called here to keep the shown
        // report ahead of the hidden one.
        ShowEnd();
    }
    Sequence()
        .Append(Animate(this).FadeAll(0, kFadeSeconds))
        .Join(Animate(animationObj).Scale(0, kFadeSeconds))
        .OnComplete([this, callback = std::move(callback)] {
            GetNode().Destroy();
            HideEnd();
            callback();
        });
}

void BaseDialog::ShowEnd() { Link().ReportPanelShown(PanelName(), Kestrel::PanelLevel::popup); }
void BaseDialog::HideEnd() { Link().ReportPanelHidden(PanelName(), Kestrel::PanelLevel::popup); }

}  // namespace tricklet::Modes
