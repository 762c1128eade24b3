#pragma once

#include "engine/draw/Text.h"
#include "shop/offers/SpSaleInfo.h"

namespace tricklet {

/// A bubble that counts down to the end of the daily offer, and opens it. No screen shows one at present.
/// Its node also has a `DragButton`.
class DailyBubble : public Component {
public:
    void StartInit(SpSaleInfo sale);
    void CheckShow() { SetActive(false); }

    void Bind(Fields& f) override { f("TBAnchors", anchors_); }

private:
    void Awake() override;
    void Update() override;
    void Close();

    /// The top and the bottom of its lane.
    std::vector<Ref<Node>> anchors_;
    Ref<Text> label_;
    std::optional<SpSaleInfo> sale_;
};

}  // namespace tricklet
