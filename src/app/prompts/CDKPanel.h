#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/panels/StockPanels.h"

namespace tricklet {

/// A field for a gift code. No code is worth anything yet, and only its opener can hide it.
class CDKPanel : public Kestrel::PopupPanel {
public:
    /// The one that started last.
    static Ref<CDKPanel> Instance();

    void Clear() { inputField->SetText(""); }
    void Bind(Fields& f) override;

private:
    void OnStart() override;
    void UpdatePanel() override;
    void Dismiss() override;
    void OnFocusChanged(bool focus);

    Ref<Button> BackGameBtn, GetOkBtn;
    Ref<InputField> inputField;
    Ref<Node> ScaleContent;
    bool entered_ = false, lostFocus_ = false;
};

}  // namespace tricklet
