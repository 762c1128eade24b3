#include "framework/widgets/BaseImage.h"

#include "engine/draw/Painter.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(BaseImage);

void BaseImage::Replace(Sprite& member, const Sprite& sprite) {
    if (Change(member, sprite)) GetNode().InvalidateLayout();
}

void BaseImage::Draw(Painter& painter) const {
    if (Size().x <= 0 || Size().y <= 0) return;
    Mesh mesh;
    BuildMesh(mesh);
    painter.DrawMesh(mesh, OverrideSprite(), Size(), color_);
}

}  // namespace tricklet::Kestrel
