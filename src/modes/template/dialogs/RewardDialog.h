#pragma once

#include "framework/widgets/TextBlend.h"
#include "modes/template/dialogs/BaseDialog.h"

namespace tricklet::Modes {

/// Hands out the tips for finishing a mode. No mode opens it while the application pays that reward.
class RewardDialog : public BaseDialog {
public:
    static void Open(Ref<Node> parent, Callback<> closeCallback);

    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "reward_dialog"; }
    Vec2 GetDefaultSize() const override { return {940, 1600}; }
    void OnStart() override;
    void HideEnd() override;
    void OnClickGet();

    Ref<Text> btn_top, btn_get;
    Ref<Kestrel::TextBlend> btn_dsc;
    Callback<> closeCallback;
};

}  // namespace tricklet::Modes
