#pragma once

#include <string>

#include "engine/Routine.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

/// A title screen. Shown with [true], it offers the daily check-in if that is due. The game goes
/// straight into a level instead, so nothing opens it at present.
class BeginPanel : public Kestrel::UIPanelBase {
public:
    /// None until it has been shown.
    static Ref<BeginPanel> Instance();

    void UpdateTips();
    void UpdateTips(std::string text) { bulbText->SetText(std::move(text)); }
    /// Hides the panel after half a second.
    Routine WaitHide();

    void Bind(Fields& f) override;
    void Initialized() override;
    void Show(const Kestrel::Args& para) override;

private:
    void UpdatePanel() override;
    void UpdateText() override;
    void OnHide() override;

    Ref<Node> content;
    Ref<Button> playBtn, menuBtn, taskBtn, shopBtn, bulbShopBtn, logoBtn;
    Ref<Text> shopText, taskText, bulbText;

    /// Where the content slides in from.
    float contentStartX_ = 0;
    bool isFirstShow = false;
    /// The content has slid in since the panel was last hidden.
    bool updateShow = false;
};

}  // namespace tricklet
