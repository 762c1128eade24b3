#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Sprite.h"

namespace tricklet::Kestrel {

/// A picture or a plain colour in a shape of the subclass's making. Fields: "sprite", "color".
class BaseImage : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { Replace(sprite_, sprite); }
    /// What is drawn: the override while there is one, else the sprite.
    const Sprite& OverrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(const Sprite& sprite) { Replace(override_, sprite); }

    /// The base's shape is the node's rectangle.
    virtual void BuildMesh(Mesh& mesh) const { mesh.AddQuad(GetNode().LocalRect()); }

    void Bind(Fields& f) override { f("sprite", sprite_)("color", color_); }
    float PreferredWidth() const override { return OverrideSprite().Size().x; }
    float PreferredHeight(float) const override { return OverrideSprite().Size().y; }
    void Draw(Painter& painter) const override;

private:
    void Replace(Sprite& member, const Sprite& sprite);

    Sprite sprite_, override_;
};

}  // namespace tricklet::Kestrel
