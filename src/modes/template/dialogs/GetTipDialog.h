#pragma once

#include "modes/template/dialogs/VideoDialog.h"

namespace tricklet::Modes {

/// For a player who wants a hint and has no tips: a video, or the shop. Either closes it.
class GetTipDialog : public VideoDialog {
public:
    static void Open(Ref<Node> parent, Callback<> videoCall, Callback<> buyCall);

    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "get_tip"; }
    Vec2 GetDefaultSize() const override { return {940, 1600}; }
    void OnStart() override;
    void OnVideoWatched() override { OnDismiss(videoCall); }

    Ref<Text> title, btn_buy;
    Callback<> buyCall;
};

}  // namespace tricklet::Modes
