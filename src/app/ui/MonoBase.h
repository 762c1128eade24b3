#pragma once

#include "engine/Component.h"

namespace tricklet {

/// The base of the game's list cells and small views. The framework's widgets have their own,
/// `Kestrel::MonoBase`.
class MonoBase : public Component {
public:
    Ref<Node> RectTransform() const { return &GetNode(); }

    virtual void InitLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
        SetScale(1);
        GetNode().SetAnchors(anchorMin, anchorMax);
        GetNode().SetOffsets(offsetMin, offsetMax);
    }
    /// The view's owner calls these; the engine does not.
    virtual void OnUpdate() {}
    virtual void OnHide() {}
};

}  // namespace tricklet
