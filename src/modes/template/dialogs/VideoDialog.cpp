/*
 * Keeps the video button's picture in step with whether a video is ready, reports the offer and
 * the tap, and pays when a video has earned its reward. A subclass that overrides `OnStart` must
 * call this one to get the listener.
 */
#include "modes/template/dialogs/VideoDialog.h"

namespace tricklet::Modes {

void VideoDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("btn_video", btn_video)("adImg", adImg)("adBtn", adBtn);
    f.Handler("OnClickVideo", [this] { OnClickVideo(); });
}

void VideoDialog::OnStart() {
    btn_video->SetText(fmt::format("+{}", BuildConfig::VIDEO_TIP));
    // Registered under `this`, which `OnDestroy` uses to remove it. `adBtn` needs both its
    // pictures, as `at` throws without them.
    Link().AddVideoStateListener({this, [this](bool ready) { adImg->SetSprite(adBtn.at(ready ? 0 : 1)); }},
                                 true);
    Link().SendMessage(Kestrel_Const::DEPTH_INCENTIVE_AD_SHOW, {Link().Flagged(Placement())});
}

void VideoDialog::OnDestroy() { Link().RemoveVideoStateListener(this); }

void VideoDialog::OnClickVideo() {
    const std::string placement = Link().Flagged(Placement());
    Link().SendMessage(Kestrel_Const::DEPTH_INCENTIVE_AD_CLICK, {placement});
    const auto onResult = [dialog = Ref<VideoDialog>(this), pay = videoCall](bool rewarded) {
        if (!rewarded) return;
        // A closing dialog would ignore `OnDismiss` along with the callback given to it, so the
        // payment is then made directly from the copy.
        if (IsLive(dialog) && !dialog->IsDialogClose()) return dialog->OnVideoWatched();
        pay();
    };
    Link().ShowVideo({&Link(), onResult}, placement);
}

void VideoDialog::ClearNativeAd(float height) {
    const float covered = height - adImg->GetNode().WorldBounds().min.y;
    // With an advert of 300 and the button's lower edge at 220, the panel rises by 80. A button
    // already clear leaves it in place.
    if (covered > 0) animationObj->SetPosition(animationObj->Position() + Vec2{0, covered});
}

}  // namespace tricklet::Modes
