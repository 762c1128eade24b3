/*
 * Shows the price of a skip beside a video offer and the shop, with a native advert in the
 * banner's place if there is one. A video, the shop and dismissal each take the advert down first
 * and bring the banner back. Neither the video nor the shop closes the dialog here.
 */
#include "modes/template/dialogs/SkipDialog.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(SkipDialog);

void SkipDialog::Open(Ref<Node> parent, Callback<> videoCall, Callback<> buyCall) {
    Load<SkipDialog>(parent, "skip_dialog",
                     [videoCall = std::move(videoCall), buyCall = std::move(buyCall)](SkipDialog& dialog) {
                         dialog.videoCall = videoCall;
                         dialog.buyCall = buyCall;
                         dialog.hasNativeAd_ = dialog.NativeAdHeight() > 0;
                     });
}

void SkipDialog::Bind(Fields& f) {
    VideoDialog::Bind(f);
    f("btn_top", btn_top)("btn_title", btn_title)("btn_dsc", btn_dsc)("btn_buy", btn_buy);
    f.Handler("OnClickBuy", [this] { OnClickBuy(); });
}

Vec2 SkipDialog::GetDefaultSize() const {
    // An advert of 150 pixels on a screen 1600 high takes 180 units, which leaves 1420. Without
    // one the height is the full 1600.
    return {940, 1600 - NativeAdHeight() * 1920 / Scene::I().ScreenSize().y};
}

void SkipDialog::OnStart() {
    btn_top->SetText(fmt::format("- {}", BuildConfig::SKIP_CLUE));
    btn_title->SetText(GetText("ui_skip_title"));
    btn_dsc->SetText(GetText("ui_use_skip_tip"));
    btn_dsc->SetLayout(Kestrel::Axis::Vertical);
    btn_buy->SetText(GetText("ui_store"));
    VideoDialog::OnStart();
}

void SkipDialog::ShowBefore() {
    if (!hasNativeAd_) return;
    // The panel must already have its scale, since the distance to move is measured from where the
    // video button stands.
    ClearNativeAd(NativeAdHeight());
    Link().HideBanner();
    Link().CtrlNativeAd(true, true);
}

void SkipDialog::OnClickVideo() {
    HideNativeAd();
    VideoDialog::OnClickVideo();
}

void SkipDialog::OnClickBuy() {
    HideNativeAd();
    // Called directly, since going through `OnDismiss` would close the dialog.
    buyCall();
}

void SkipDialog::OnDismiss(Callback<> callback) {
    HideNativeAd();
    VideoDialog::OnDismiss(std::move(callback));
}

void SkipDialog::HideNativeAd() {
    if (!hasNativeAd_) return;
    // The second argument is the same as in `NativeAdHeight` and differs from the one in
    // `OverDialog`, so the two must be kept in step.
    Link().CtrlNativeAd(false, true);
    Link().ShowBanner();
}

}  // namespace tricklet::Modes
