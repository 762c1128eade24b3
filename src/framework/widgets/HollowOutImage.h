#pragma once

#include "engine/input/Pointer.h"
#include "framework/widgets/BaseImage.h"

namespace tricklet::Kestrel {

/// An image with a hole in it, or the hole's shape alone. It catches every tap, in the hole too,
/// except those inside `targetRect`.
///
/// The public members are template fields as well; call `Redraw` after changing one by hand.
class HollowOutImage : public BaseImage, public HitFilter {
public:
    Ref<Node> targetRect;
    /// A rounded hole rather than a plain rectangle.
    bool HollowCircle = true;
    /// Draws the hole instead of what is around it.
    bool Reverse = false;
    /// The hole's centre, in the node's own space.
    Vec2 origin;
    /// The rounded hole: the radius of its corners, and half the length of its straight sides.
    float radius = 300;
    Vec2 cornerSize;
    /// Points inside each quarter circle.
    int precision = 25;
    /// Half the rectangular hole, in the parent's units.
    Vec2 size;

    void SetTarget(Ref<Node> target) { targetRect = target; }
    void SetTarget(Vec2 centre, float cornerRadius, int arcPoints);
    /// These animate a rounded rectangle, a circle and a plain rectangle.
    void SetTarget(Vec2 centre, float startRadius, float endRadius, Vec2 startCornerSize, Vec2 endCornerSize,
                   float seconds, Ref<Node> target, Callback<> onComplete = {});
    void SetTarget(Vec2 centre, float startRadius, float endRadius, float seconds, Ref<Node> target,
                   Callback<> onComplete = {});
    void SetTarget(Vec2 centre, Vec2 startSize, Vec2 endSize, float seconds, Ref<Node> target,
                   Callback<> onComplete = {});

    void Bind(Fields& f) override;
    void BuildMesh(Mesh& mesh) const override;
    bool WantsHits() const override { return true; }
    bool AcceptsHit(Vec2 screenPoint) const override {
        return !targetRect || !targetRect->Contains(screenPoint);
    }

private:
    /// Clockwise from the top right corner, with as many points in each corner.
    std::vector<Vec2> Outline() const;
    /// `apply` gets the eased progress from 0 to 1.
    void Play(float seconds, std::function<void(float)> apply, Callback<> onComplete);
};

}  // namespace tricklet::Kestrel
