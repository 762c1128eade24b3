/*
 * Rubs discs out of a node's picture by setting texels' alpha to zero in a writable copy.
 * Construction goes through `Of`, which gathers the nodes' sizes and sprites, makes the copies in
 * one call and pairs them with the nodes by index. A rub turns a screen point into a texel, clears
 * the disc around it and uploads once at the end.
 */
#include "modes/template/play/ErasableImage.h"

#include "engine/draw/Image.h"

namespace tricklet::Modes {

ErasableImage::ErasableImage(Ref<Node> node) : ErasableImage(std::move(Of({node}).front())) {}

ErasableImage::ErasableImage(Ref<Node> node, WritableSprite copy)
    : node_(node),
      width_(static_cast<int>(node->Size().x)),
      height_(static_cast<int>(node->Size().y)),
      copy_(std::move(copy)) {
    node->Get<Image>()->SetSprite(copy_);
}

std::vector<ErasableImage> ErasableImage::Of(std::initializer_list<Ref<Node>> nodes) {
    std::vector<WritableSprite::Copy> copies;
    for (const Ref<Node>& node : nodes) {
        copies.push_back({static_cast<int>(node->Size().x), static_cast<int>(node->Size().y),
                          node->Get<Image>()->GetSprite()});
    }
    std::vector<WritableSprite> made = WritableSprite::Copies(copies);
    std::vector<ErasableImage> images;
    for (std::size_t i = 0; i < made.size(); ++i)
        images.push_back(ErasableImage(nodes.begin()[i], std::move(made[i])));
    return images;
}

void ErasableImage::ErasePoint(Vec2 point) {
    const Vec2 local = node_->ToLocal(point);
    // Local coordinates start at the picture's middle: at a width of 200, a local x of -100
    // becomes texel 0 and 99 becomes 199.
    const int centreX = static_cast<int>(local.x) + width_ / 2,
              centreY = static_cast<int>(local.y) + height_ / 2;
    if (!Has(centreX, centreY)) return;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            if (dx * dx + dy * dy <= kRadius * kRadius) Clear(centreX + dx, centreY + dy);
        }
    }
    copy_.Upload();
}

// A 100 by 50 picture reaches a share of 0.5 at 2500 cleared texels.
bool ErasableImage::IsErased(float share) const { return static_cast<double>(cleared_) / Texels() >= share; }

void ErasableImage::Clear(int x, int y) {
    if (!Has(x, y)) return;
    Color texel = copy_.Texel(x, y);
    if (texel.a == 0) return;
    texel.a = 0;
    copy_.SetTexel(x, y, texel);
    ++cleared_;
}

}  // namespace tricklet::Modes
