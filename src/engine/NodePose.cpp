// The geometry of a node: anchors, pivot and the way to world space.
#include "engine/Node.h"
#include "engine/Scene.h"

namespace tricklet {

/// The point that the anchored position counts from, in the parent's space.
Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    const Rect outer = parent_->LocalRect();
    // The pivot picks the point between the two anchors. In a parent 200 wide with a centred
    // pivot, anchors 0 and 1 and a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    return outer.min + outer.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

const Affine& Node::ToWorld() const {
    if (!toWorld_) {
        const Affine local = Affine::FromPose(LocalPosition(), rotation_, scale_);
        // Asking the parent fills its cache too, so a node with a known pose has known poses all
        // the way up. `ForgetPose` relies on this.
        toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    }
    return *toWorld_;
}

Vec2 Node::ToLocal(Vec2 worldPoint) const {
    const auto inverse = ToWorld().Inverse();
    return inverse ? inverse->Point(worldPoint) : Vec2{};
}

void Node::SetPosition(Vec2 position) {
    if (toWorld_ && position == toWorld_->origin) return;
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) PoseChanged();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) PoseChanged();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) PoseChanged();
}

float Node::WorldRotation() const {
    if (!parent_) return rotation_;
    const Vec2 outer = parent_->WorldScale();
    // Inside a space mirrored on one axis, a local turn of 30 degrees shows as -30. Mirrored on
    // both axes, the product is positive and the turn keeps its sign.
    return parent_->WorldRotation() + (outer.x * outer.y < 0 ? -rotation_ : rotation_);
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec2 Node::Size() const {
    if (!parent_ || anchorMin_ == anchorMax_) return sizeDelta_;
    // With anchors 0 and 1 in a parent 300 wide, a delta of -20 gives a width of 280.
    return parent_->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void Node::SetSize(Vec2 size) {
    // Solves the sum in `Size` for the delta, so a stretched node has the given size now but still
    // follows its parent later.
    SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size);
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) RectChanged();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    RectChanged();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) RectChanged();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Must come first, as the next line reads the new `sizeDelta_`. Offsets 10 and -30 give a
    // delta of -40 and, with a centred pivot, a position of 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Node::Stretch(Insets insets) {
    SetAnchors({0, 0}, {1, 1});
    // The upper right offset counts from the parent's upper right corner, so insets on those sides
    // are negative.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size(), corner = -size * pivot_;
    return {corner, corner + size};
}

Rect Node::WorldBounds() const {
    const Rect local = LocalRect();
    // The box is as wide as the horizontal reach of both sides together: a square of 100 turned by
    // 45 degrees gives 70.7 + 70.7 = 141.4.
    const Vec2 across = ToWorld().xAxis * local.Size().x, up = ToWorld().yAxis * local.Size().y;
    return Rect::Around(ToWorld().Point(local.Centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

bool Node::Contains(Vec2 worldPoint) const {
    // A node scaled to nothing has no inverse and contains no point.
    const auto inverse = ToWorld().Inverse();
    return inverse && LocalRect().Contains(inverse->Point(worldPoint));
}

void Node::PoseChanged() {
    ForgetPose();
    if (active_) Scene::I().Changed();
}

void Node::RectChanged() {
    InvalidateLayout();
    ForgetRect();
    // Anchors, pivot and size also move the node or what is anchored to it, so the cached poses
    // must go too.
    PoseChanged();
}

void Node::ForgetPose() {
    // A child can only know its pose while its parent does.
    if (!toWorld_) return;
    toWorld_.reset();
    for (const auto& child : children_) child->ForgetPose();
}

/// Stretched children change size with their parent.
void Node::ForgetRect() {
    layoutStale_ = true;
    for (const auto& child : children_) {
        // A child with coinciding anchors keeps its size, and so does everything below it.
        if (child->anchorMin_ != child->anchorMax_) child->ForgetRect();
    }
}

}  // namespace tricklet
