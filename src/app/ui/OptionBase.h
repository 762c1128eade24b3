#pragma once

#include "engine/Component.h"

namespace tricklet {

/// A list entry whose size its list decides.
class OptionBase : public Component {
public:
    /// In canvas units.
    float width = 0, height = 0;

    Ref<Node> RectTransform() const { return &GetNode(); }

    virtual void UpdateSize() { SetSize({width, height}); }
    virtual void UpdateSize(float newWidth, float newHeight) {
        width = newWidth;
        height = newHeight;
        UpdateSize();
    }
    virtual void UpdateSize(Vec2 size) { UpdateSize(size.x, size.y); }

    void Bind(Fields& f) override { f("_Width", width)("_Height", height); }
};

}  // namespace tricklet
