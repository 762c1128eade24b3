/*
 * Turns an image's fields into calls on the painter. `Draw` clips to the part that is filled, and
 * `DrawWhole` places the picture with `PictureRect` and gets its triangles from `BuildMesh`.
 * Drawing reads the node's rectangle afresh, so a resized node leaves no stale mesh here.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Painter.h"

namespace tricklet {

TRICKLET_COMPONENT(Image);

void Read(const FieldValue& value, Image::Fill& out) {
    using enum Image::Fill;
    out = value.Choice<Image::Fill>(
        {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"radial", Radial}});
}

void Image::Bind(Fields& f) {
    f("sprite", sprite_)("color", color_)("slice", slice_)("radius", radius_)("tiled", tiled_);
    f("preserveAspect", preserveAspect_)("greyscale", greyscale_)("fill", fill_)("fillAmount", fillAmount_);
}

void Image::SetSprite(const Sprite& sprite) {
    if (Change(sprite_, sprite)) GetNode().InvalidateLayout();
}

void Image::SetNativeSize() {
    if (sprite_) SetSize(sprite_.Size());
}

std::optional<Vec2> Image::NaturalSize() const {
    return sprite_ ? std::optional(sprite_.Size()) : std::nullopt;
}

float Image::PreferredWidth() const { return slice_ ? slice_->left + slice_->right : sprite_.Size().x; }

float Image::PreferredHeight(float) const { return slice_ ? slice_->bottom + slice_->top : sprite_.Size().y; }

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!preserveAspect_ || !sprite_ || slice_ || tiled_) return rect;
    const Vec2 own = sprite_.Size();
    // The smaller ratio fits both sides: a 100 by 50 picture in a 200 by 200 rectangle becomes 200
    // by 100, and a pivot of 0.5 leaves 50 above and below.
    const Vec2 size = own * std::min(rect.Size().x / own.x, rect.Size().y / own.y);
    const Vec2 min = rect.min + (rect.Size() - size) * GetNode().Pivot();
    return {min, min + size};
}

void Image::BuildMesh(Mesh& mesh) const {
    const Rect rect = PictureRect();
    const Vec2 own = sprite_.Size();
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (sprite_ && slice_) {
        mesh.AddSliced(
            rect, *slice_,
            {slice_->left / own.x, slice_->bottom / own.y, slice_->right / own.x, slice_->top / own.y});
    } else if (sprite_ && (tiled_ || uvOffset_ != Vec2{})) {
        // A picture that scrolls untiled is one tile as large as the rectangle, so what leaves on
        // one side returns on the other.
        mesh.AddTiled(rect, tiled_ ? own : rect.Size(), uvOffset_);
    } else {
        mesh.AddQuad(rect);
    }
}

void Image::DrawWhole(Painter& painter) const {
    const Rect rect = PictureRect();
    if (!sprite_ && radius_ > 0) return painter.FillRect(rect, greyscale_ ? ToGrey(color_) : color_, radius_);
    Mesh mesh;
    BuildMesh(mesh);
    // The size sets how finely a picture is rasterised: its own when sliced or tiled, as the
    // rectangle is then not the size of one copy.
    painter.DrawMesh(mesh, sprite_, slice_ || tiled_ ? sprite_.Size() : rect.Size(), color_, greyscale_);
}

std::optional<Rect> Image::OpaqueArea() const {
    const bool whole = !fill_ || fillAmount_ >= 1;
    // The painter skips what lies beneath this area, so a picture, which may have translucent
    // pixels, answers none.
    if (sprite_ || radius_ > 0 || !whole || color_.a < 1) return {};
    return GetNode().LocalRect();
}

void Image::Draw(Painter& painter) const {
    if (!fill_ || fillAmount_ >= 1) return DrawWhole(painter);
    if (fillAmount_ <= 0) return;

    const auto draw = [&] { DrawWhole(painter); };
    const Rect rect = PictureRect();
    // In a rectangle from 0 to 100 with 0.3 filled, `Left` keeps x up to 30 and `Right` keeps x
    // from 70.
    const Vec2 fromMin = rect.min + rect.Size() * fillAmount_, fromMax = rect.max - rect.Size() * fillAmount_;
    switch (*fill_) {
        case Fill::Left: return painter.Clipped({HalfPlane{fromMin, {-1, 0}}}, draw);
        case Fill::Right: return painter.Clipped({HalfPlane{fromMax, {1, 0}}}, draw);
        case Fill::Bottom: return painter.Clipped({HalfPlane{fromMin, {0, -1}}}, draw);
        case Fill::Top: return painter.Clipped({HalfPlane{fromMax, {0, 1}}}, draw);
        case Fill::Radial:
            // A clip must be convex, so each half of the dial is drawn by itself.
            const HalfPlane right{rect.Centre(), {1, 0}}, left{rect.Centre(), {-1, 0}};
            // At 0.25 the inward side has turned from left to up, which leaves the upper right
            // quarter; at 0.75 it points down and adds the lower left quarter to the right half.
            const HalfPlane behindHand{rect.Centre(), left.inward.Rotated(-360 * fillAmount_)};
            if (fillAmount_ <= 0.5f) return painter.Clipped({right, behindHand}, draw);
            painter.Clipped({right}, draw);
            painter.Clipped({left, behindHand}, draw);
    }
}

}  // namespace tricklet
