/*
 * Makes room for a native advert, shows it in place of the banner and takes it down when the
 * dialog is dismissed. `Open` settles whether there is an advert, and the later steps go by that
 * flag. The next and list buttons hand their callbacks to `OnDismiss`, and an interstitial is
 * asked for from `HideEnd`.
 */
#include "modes/template/dialogs/OverDialog.h"

namespace tricklet::Modes {

void OverDialog::Open(Ref<Node> parent, Request request) {
    Load<OverDialog>(parent, "over_dialog", [request = std::move(request)](OverDialog& dialog) {
        dialog.request_ = request;
        dialog.videoCall = request.videoCallback;
        dialog.hasNativeAd_ = dialog.NativeAdHeight() > 0;
    });
}

void OverDialog::Bind(Fields& f) {
    VideoDialog::Bind(f);
    f("title", title)("handObj", handObj)("over_clip", over_clip).Optional("content", content);
    f.Handler("OnClickNext", [this] { OnClickNext(); });
    f.Handler("OnClickExit", [this] { OnClickExit(); });
}

Vec2 OverDialog::GetDefaultSize() const {
    // Turns the advert's pixels into units of a screen 1920 high: 300 pixels on a screen of 2400
    // take 240, which leaves 1160.
    return {900, 1400 - NativeAdHeight() * 1920 / Scene::I().ScreenSize().y};
}

void OverDialog::OnStart() {
    title->SetText(GetText("ui_over_title"));
    if (content) content->SetText(request_.overContent);
    VideoDialog::OnStart();
    SetCanTouchOutCancel(false);
}

void OverDialog::ShowBefore() {
    RefreshPersentLabel();
    if (!hasNativeAd_) return;
    ClearNativeAd(NativeAdHeight());
    Link().HideBanner();
    Link().CtrlNativeAd(true, false);
}

void OverDialog::RecordCompletion() {
    // The first mark is what makes the reward a single one: later calls find it set and stop here.
    if (!IsDone() || Mode().prefs.IsPassAll()) return;
    Mode().prefs.UpPassAllState(true);
    Mode().prefs.UpShowRewardState(true);
    // Comes after both marks are stored, because the home list's handler reads the reward mark
    // back at once.
    if (!GetNode().SendUp("FixRewardState")) Log::Error("{} stands under no home list", GetNode().Path());
}

void OverDialog::ShowEnd() {
    ShowProgress();
    VideoDialog::ShowEnd();
}

// The hand rises until it stands on the bottom of the screen.
void OverDialog::ShowHandAnimation() {
    PlaySound(over_clip);
    // A hand 400 high on a canvas scaled by 0.5 moves to y = 100.
    Animate(handObj).MoveY(handObj->Size().y / 2 * Scene::I().Canvas().Scale().x, 1);
}

void OverDialog::OnClickVideo() {
    if (isClickEnable) VideoDialog::OnClickVideo();
}

void OverDialog::OnClickNext() {
    if (!isClickEnable) return;
    // Runs after the dialog has been destroyed, so it belongs to the link and carries copies
    // instead of `this`. The banner is back before the next level is asked for.
    OnDismiss({&Link(), [&link = Link(), banner = hasNativeAd_, next = request_.nextCallback] {
                   if (banner) link.ShowBanner();
                   next();
               }});
}

void OverDialog::OnClickExit() {
    if (isClickEnable) OnDismiss(request_.closeCallback);
}

void OverDialog::OnDismiss(Callback<> callback) {
    HideNativeAd();
    VideoDialog::OnDismiss(std::move(callback));
}

void OverDialog::HideNativeAd() {
    if (hasNativeAd_) Link().CtrlNativeAd(false, false);
}

void OverDialog::HideEnd() {
    // Levels count from 1 in the request and from 0 here: level 7 is passed as 6.
    Link().ShowInterstitial(CurPlayLevel() - 1, Kestrel_Const::AD_SCENE_NEXT);
    VideoDialog::HideEnd();
}

}  // namespace tricklet::Modes
