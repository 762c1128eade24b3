#pragma once

#include "engine/input/Pointer.h"

namespace tricklet {

/// Lets a finger or the mouse wheel slide `content` about inside its parent, the viewport. It clips
/// nothing: give the viewport a `Mask`. Content smaller than the viewport rests where its pivot says.
class ScrollView : public PointerHandler {
public:
    /// With the normalised position, once in each step in which the content has moved, whoever moved it.
    Signal<Vec2> onValueChanged;

    Ref<Node> Content() const { return content_; }
    void SetContent(Ref<Node> content) { content_ = content; }
    Ref<Node> Viewport() const { return content_->Parent(); }

    bool IsHorizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool IsVertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    /// The share of its speed that thrown content still has after a second.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting it stops the content.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    void ScrollToTop() { SetVerticalPosition(1); }
    void ScrollToBottom() { SetVerticalPosition(0); }
    /// Scrolls just far enough to show a node of the content.
    void Reveal(Ref<Node> node);

    /// Viewport units a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = wheelWay_ = {}; }
    bool IsDragging() const { return drag_.has_value(); }

    void Bind(Fields& f) override;
    bool TakesDrags() const override { return true; }
    /// A finger that lands on fast-moving content means to stop it, not to choose something.
    bool CatchesFinger() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Drag {
        int finger;
        /// Where the content would be if the edges did not hold it back, less the finger's place.
        Vec2 grip;
        Vec2 lastPosition;
    };

    void JumpTo(float Vec2::*axis, float normalized);
    Rect Range() const;
    Vec2 StretchLimit() const;
    void MoveTo(Vec2 position);
    Vec2 OnAxes(Vec2 movement) const;
    void FollowWheel();
    void Coast();

    Ref<Node> content_;
    bool horizontal_ = false, vertical_ = true, elastic_ = true, inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_;
    /// What the content has yet to travel of the wheel's turns.
    Vec2 wheelWay_;
    std::optional<Drag> drag_;
    std::optional<Vec2> reportedPosition_;
};

}  // namespace tricklet
