/*
 * Pays out the tips when the button is pressed, clears the pending reward and closes. The caller's
 * callback is kept in a field and run from `HideEnd`, while `Hide` itself passes an empty one.
 */
#include "modes/template/dialogs/RewardDialog.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(RewardDialog);

void RewardDialog::Open(Ref<Node> parent, Callback<> closeCallback) {
    Load<RewardDialog>(parent, "reward_dialog",
                       [closeCallback = std::move(closeCallback)](RewardDialog& dialog) {
                           dialog.closeCallback = closeCallback;
                       });
}

void RewardDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("btn_top", btn_top)("btn_dsc", btn_dsc)("btn_get", btn_get);
    f.Handler("OnClickGet", [this] { OnClickGet(); });
}

void RewardDialog::OnStart() {
    btn_top->SetText(fmt::format("+ {}", BuildConfig::REWARD_TIP));
    btn_dsc->SetText(GetText("ui_challenge_suc"));
    btn_dsc->SetLayout(Kestrel::Axis::Vertical);
    btn_get->SetText(GetText("ui_btn_get"));
    SetCanTouchOutCancel(false);
}

void RewardDialog::OnClickGet() {
    // The button can still be tapped while the dialog fades out, and would pay a second time.
    if (IsDialogClose()) return;
    Link().AddHits(BuildConfig::REWARD_TIP);
    // The home list reads this mark when it is built, so leaving it set would bring the reward up
    // again.
    Mode().prefs.UpShowRewardState(false);
    Hide();
}

void RewardDialog::HideEnd() {
    closeCallback();
    BaseDialog::HideEnd();
}

}  // namespace tricklet::Modes
