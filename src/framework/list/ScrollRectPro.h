#pragma once

#include <optional>

#include "engine/ui/ScrollView.h"

namespace tricklet::Kestrel {

/// A vertical `ScrollView` with a livelier throw: a drag that ends in a flick sends the content on at
/// twice the finger's average speed since it last turned round.
class ScrollRectPro : public ScrollView {
public:
    /// Pixels that the last step of a drag must cover to be a flick.
    static constexpr float dragLimit = 10;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    /// The latest part of a drag that goes one way.
    struct Stroke {
        bool upwards;
        Vec2 from;
        double since;
    };

    std::optional<Stroke> stroke_;
    bool flicking_ = false;
};

}  // namespace tricklet::Kestrel
