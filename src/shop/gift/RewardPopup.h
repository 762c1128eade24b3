#pragma once

#include <string>

#include "framework/panels/StockPanels.h"

namespace tricklet {

/// A pop-up that interrupts something to offer tips. Its argument carries on with that, and is called
/// exactly once: when the pop-up is closed, or else when the tips have flown home.
class RewardPopup : public Kestrel::PopupPanel {
public:
    void Show(const Kestrel::Args& para) override;

protected:
    /// `reason` is for analytics.
    void PayAndClose(int tips, const std::string& reason);
    void OnHide() override;

private:
    Callback<> getActionCall_;
};

}  // namespace tricklet
