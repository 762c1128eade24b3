#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

/// Shows a picture, or a plain rectangle when it has none.
///
/// Fields: "sprite"; "color"; "slice" (insets that keep their size while the middle stretches);
/// "radius" (round corners for the plain rectangle, at most half its shorter side); "tiled";
/// "preserveAspect"; "greyscale"; "fill" ("left", "right", "bottom", "top" or "radial": where it
/// grows from) with "fillAmount".
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    /// Gives the node the picture's own size.
    void SetNativeSize();

    /// From 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    void SetGreyscale(bool greyscale) { Change(greyscale_, greyscale); }

private:
    Sprite sprite_;
    float fillAmount_ = 1;
    bool greyscale_ = false;
};

}  // namespace tricklet
