#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/panels/StockPanels.h"

namespace tricklet {

/// A screen whose template uses "Shop/ListScreen": a header over a column that scrolls, both clear of the
/// notch and the banner.
class ListScreen : public Kestrel::ScreenPanel {
public:
    void Bind(Fields& f) override;
    void InitLayout() override;

protected:
    void Dismiss() override;
    /// Lays the column out, and scrolls to its top.
    void ShowFromTop();

private:
    Ref<Node> topContent_;
    Ref<ScrollView> scrollRect_;
};

}  // namespace tricklet
