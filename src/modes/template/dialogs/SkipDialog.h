#pragma once

#include "framework/widgets/TextBlend.h"
#include "modes/template/dialogs/VideoDialog.h"

namespace tricklet::Modes {

/// For a player who can't afford a skip: says its price, and stays open through videos and the shop.
class SkipDialog : public VideoDialog {
public:
    static void Open(Ref<Node> parent, Callback<> videoCall, Callback<> buyCall);

    void OnDismiss(Callback<> callback) override;
    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "skip_dialog"; }
    Vec2 GetDefaultSize() const override;
    void OnStart() override;
    void ShowBefore() override;
    void OnClickVideo() override;
    void OnClickBuy();
    void HideNativeAd();
    float NativeAdHeight() const { return Link().GetNativeADHeight(true); }

    Ref<Text> btn_top, btn_title, btn_buy;
    Ref<Kestrel::TextBlend> btn_dsc;
    Callback<> buyCall;
    bool hasNativeAd_ = false;
};

}  // namespace tricklet::Modes
