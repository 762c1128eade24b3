#pragma once

#include "framework/panels/StockPanels.h"

namespace tricklet {

/// A pop-up whose template uses "Level/Panels/ColumnPopup": its card is as tall as the column of things
/// that are on show in it.
class ColumnPopup : public Kestrel::PopupPanel {
public:
    void Bind(Fields& f) override;

protected:
    void Dismiss() override;
    /// Lays the column out, shrinks it if the screen is too low for it, and fits the card round it.
    void FitCard();
    /// The tallest that the card may be, in canvas units.
    static float MaxCardHeight();

    Ref<Node> column, closeBtn;
};

}  // namespace tricklet
