#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"

namespace tricklet {

class Painter;

/// A component that draws inside its node's rectangle.
class Graphic : public Component {
public:
    /// Tints a picture; is the ink of a text.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// The size at which the content fits, for layouts. A text's height is for the given width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Draws in the node's own space, and changes nothing.
    virtual void Draw(Painter&) const {}
    /// A rectangle of the node's own space that `Draw` fills with opaque colour, if it has one. What the
    /// frame draws before it there is hidden, and a screen that it covers is not drawn beneath it.
    virtual std::optional<Rect> OpaqueArea() const { return {}; }
    /// Asks for a new frame, after a change that the graphic can't know of.
    void Redraw() const {
        if (IsActive()) Scene::I().Changed();
    }

protected:
    /// Assigns, and asks for a new frame when that makes a visible difference.
    template <class T>
    bool Change(T& member, const T& value) {
        if (member == value) return false;
        member = value;
        Redraw();
        return true;
    }

    Color color_;
};

}  // namespace tricklet
