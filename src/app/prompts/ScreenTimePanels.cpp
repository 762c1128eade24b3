#include "app/prompts/ScreenTimeManager.h"
#include "app/services/SDKManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/StockPanels.h"

namespace tricklet {

/// A pop-up that can be closed only where the remote parameter allows it.
class ScreenTimePopup : public Kestrel::PopupPanel {
protected:
    virtual void OkBtnClick() = 0;

private:
    Ref<Button> GetOkBtn, clostBtn;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("GetOkBtn", GetOkBtn)("clostBtn", clostBtn);
    }
    void Initialized() override { GetOkBtn->onClick.Connect(this, &ScreenTimePopup::OkBtnClick); }
    void UpdatePanel() override {
        PopupPanel::UpdatePanel();
        clostBtn->SetActive(ScreenTimeManager::I().Ignore());
    }
    bool Escape() override { return ScreenTimeManager::I().Ignore() && PopupPanel::Escape(); }
    void Dismiss() override { Close(true); }
};

/// Stands before the game, and leads to the native side's step.
class ScreenTimePanel : public ScreenTimePopup {
    void OkBtnClick() override { SDKManager::ScreenTimePopUp(); }
    void OnHide() override {
        ScreenTimePopup::OnHide();
        ScreenTimeManager::I().InvokeAction();
    }
};
TRICKLET_COMPONENT(ScreenTimePanel);

/// Time is up: leads out of the game.
class ScreenTimeAttentPanel : public ScreenTimePopup {
    void OkBtnClick() override { SDKManager::Exit(); }
};
TRICKLET_COMPONENT(ScreenTimeAttentPanel);

}  // namespace tricklet
