/*
 * Offers a tip for a video or a way to the shop, and gives either callback to `OnDismiss`, so that
 * it runs once the dialog has gone.
 */
#include "modes/template/dialogs/GetTipDialog.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(GetTipDialog);

void GetTipDialog::Open(Ref<Node> parent, Callback<> videoCall, Callback<> buyCall) {
    Load<GetTipDialog>(
        parent, "get_tip_dialog",
        [videoCall = std::move(videoCall), buyCall = std::move(buyCall)](GetTipDialog& dialog) {
            dialog.videoCall = videoCall;
            dialog.buyCall = buyCall;
        });
}

void GetTipDialog::Bind(Fields& f) {
    VideoDialog::Bind(f);
    f("title", title)("btn_buy", btn_buy);
    // A second tap during the fade is ignored together with its callback, so the shop opens once.
    f.Handler("OnClickBuy", [this] { OnDismiss(buyCall); });
}

void GetTipDialog::OnStart() {
    title->SetText(GetText(Mode().config.tipTitleKey));
    btn_buy->SetText(GetText("ui_store"));
    VideoDialog::OnStart();
}

}  // namespace tricklet::Modes
