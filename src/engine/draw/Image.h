#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

class Mesh;

/// Shows a picture, or a plain rectangle when it has none.
///
/// Fields: "sprite"; "color"; "slice" (insets that keep their size while the middle stretches);
/// "radius" (round corners for the plain rectangle, at most half its shorter side); "tiled";
/// "preserveAspect"; "greyscale"; "fill" ("left", "right", "bottom", "top" or "radial": where it
/// grows from) with "fillAmount".
class Image : public Graphic {
public:
    /// `Radial` grows clockwise from twelve o'clock.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    /// Gives the node the picture's own size.
    void SetNativeSize();

    void SetFill(std::optional<Fill> fill) { Change(fill_, fill); }
    /// From 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    bool IsGreyscale() const { return greyscale_; }
    void SetGreyscale(bool greyscale) { Change(greyscale_, greyscale); }
    void SetRadius(float radius) { Change(radius_, radius); }
    void SetSlice(std::optional<Insets> slice) { Change(slice_, slice); }
    void SetTiled(bool tiled) { Change(tiled_, tiled); }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

    /// Neither sliced nor filled: only such a picture scrolls.
    bool CanScroll() const { return !slice_ && !fill_; }
    /// Scrolls the picture, which wraps round, by fractions of its size.
    void SetUvOffset(Vec2 offset) { Change(uvOffset_, offset); }

    void Bind(Fields& f) override;
    std::optional<Vec2> NaturalSize() const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter) const override;
    /// A plain rectangle's, when it is opaque and whole.
    std::optional<Rect> OpaqueArea() const override;
    /// The triangles that show the picture. An override gives the image another shape, and calls `Redraw`
    /// when that changes; it overrides `OpaqueArea` too.
    virtual void BuildMesh(Mesh& mesh) const;

private:
    Rect PictureRect() const;
    void DrawWhole(Painter& painter) const;

    Sprite sprite_;
    std::optional<Insets> slice_;
    std::optional<Fill> fill_;
    Vec2 uvOffset_;
    float radius_ = 0, fillAmount_ = 1;
    bool tiled_ = false, preserveAspect_ = false, greyscale_ = false;
};

void Read(const FieldValue& value, Image::Fill& out);

}  // namespace tricklet
