#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/draw/Sprite.h"

namespace tricklet::Modes {

/// A picture that a finger rubs away, a steamed pane or a layer of dirt, on its own copy of its texels.
/// The picture stands unscaled with its pivot in its middle, so that a texel is a unit of the level.
class ErasableImage {
public:
    ErasableImage() = default;
    /// Swaps the node's picture for a copy of it at its size.
    explicit ErasableImage(Ref<Node> node);
    /// The same for several nodes, whose copies are rasterised side by side.
    static std::vector<ErasableImage> Of(std::initializer_list<Ref<Node>> nodes);

    /// Clears a disc of radius 30 texels about a screen point, if the texel under the point is on the
    /// picture; only then is the copy shown anew.
    void ErasePoint(Vec2 point);

    /// The texels cleared so far, each once; ones that were clear from the start never count.
    int Cleared() const { return cleared_; }
    int Texels() const { return width_ * height_; }
    /// Whether `Cleared` is at least this share of all the texels, clear ones included.
    bool IsErased(float share) const;

private:
    static constexpr int kRadius = 30;

    ErasableImage(Ref<Node> node, WritableSprite copy);

    bool Has(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    void Clear(int x, int y);

    Ref<Node> node_;
    int width_ = 0, height_ = 0, cleared_ = 0;
    WritableSprite copy_;
};

}  // namespace tricklet::Modes
