#pragma once

#include "engine/Component.h"
#include "engine/motion/Curve.h"

namespace tricklet {

/// The bulb that flies into the tips counter.
class KeyCell : public Component {
public:
    using EndCall = Callback<Ref<KeyCell>>;

    /// Flies to where `target` is now.
    void BeginAnimation(Vec2 startPos, Ref<Node> target, EndCall call, float seconds);

    void Bind(Fields& f) override { f("posCurve", posCurve_); }

private:
    Routine Fly(Vec2 from, Vec2 to, EndCall call, float seconds);

    Curve posCurve_;
};

}  // namespace tricklet
