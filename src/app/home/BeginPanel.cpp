/*
 * Runs a title screen whose buttons open other panels. Initialized wires the buttons once and
 * remembers where the content starts. After that, UpdatePanel refreshes the number of tips each
 * time but slides the content in, and perhaps opens the check-in, once per showing. The flag
 * updateShow marks that this has happened, and OnHide clears it.
 */
#include "app/home/BeginPanel.h"

#include "app/audio/AudioManager.h"
#include "app/plugins/Shop.h"
#include "app/progress/ProfitManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/OptionalPanels.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/widgets/CustomAnimation.h"

namespace tricklet {

using Kestrel::UIPanelManager;

TRICKLET_COMPONENT(BeginPanel);

Ref<BeginPanel> BeginPanel::Instance() {
    const auto panel = UIPanelManager::I().Find("BeginPanel");
    return panel ? panel->Get<BeginPanel>() : Ref<BeginPanel>();
}

void BeginPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("content", content)("playBtn", playBtn)("menuBtn", menuBtn)("logoBtn", logoBtn);
    f("taskBtn", taskBtn)("taskText", taskText)("shopBtn", shopBtn)("shopText", shopText);
    f("bulbShopBtn", bulbShopBtn)("bulbText", bulbText);
}

void BeginPanel::Initialized() {
    // Taken before the first slide moves the content, since later slides start from here again.
    contentStartX_ = content->AnchoredPosition().x;
    const auto leadTo = [this](Ref<Button> button, const std::string& panelName) {
        // A panel that this build lacks leaves its button dead instead of opening nothing.
        button->SetInteractable(PanelExists(panelName));
        // The name is captured as a copy, because the reference would be gone by the time of a
        // click.
        button->onClick.Connect(this, [panelName] {
            AudioManager::PlayBtnClick();
            UIPanelManager::I().ShowPanel(panelName);
        });
    };
    leadTo(menuBtn, "MenuPanel");
    leadTo(taskBtn, "CheckInPanel");
    leadTo(shopBtn, "ShopAdPanel");
    leadTo(logoBtn, "RankPanel");
    // Runs after leadTo has set the interactable state. These two vanish without their panel,
    // while the menu and logo buttons stay visible.
    for (const auto button : {taskBtn, shopBtn}) button->SetActive(button->IsInteractable());
    playBtn->onClick.Connect(this, [this] { Close(); });
    bulbShopBtn->onClick.Connect(this, AudioManager::PlayBtnClick);
}

void BeginPanel::Show(const Kestrel::Args& para) {
    // Stored first, because UpdatePanel reads it to decide on the check-in.
    isFirstShow = para.Find<bool>(0).value_or(false);
    UIPanelBase::Show(para);
}

void BeginPanel::UpdatePanel() {
    UIPanelBase::UpdatePanel();
    UpdateTips();
    // exchange returns the old value: false on the first update after hiding, which goes on, and
    // true on later ones, which stop here.
    if (std::exchange(updateShow, true)) return;
    // An earlier slide has moved the content, so its x goes back to the start. Its y is kept.
    content->SetAnchoredPosition({contentStartX_, content->AnchoredPosition().y});
    tweener = Kestrel::CustomAnimation::I().PlayPosition(content, &GetNode(), {}, DURATION_PANEL_SHOW);
    if (isFirstShow && ICheckInManager::I().CanCheckIn())
        UIPanelManager::I().ShowPanel("CheckInPanel", {true});
}

void BeginPanel::UpdateText() {
    shopText->SetText(GameText("shop_title"));
    taskText->SetText(GameText("task_title"));
}

void BeginPanel::UpdateTips() { UpdateTips(std::to_string(ProfitManager::I().Tips())); }

void BeginPanel::OnHide() {
    UIPanelBase::OnHide();
    updateShow = false;
}

Routine BeginPanel::WaitHide() {
    co_yield Seconds{0.5f};
    Close();
}

}  // namespace tricklet
