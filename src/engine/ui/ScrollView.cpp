#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/ui/Layout.h"

namespace tricklet {

TRICKLET_COMPONENT(ScrollView);

namespace {

/// Below this speed and this distance from its place the content is at rest, so that drawing can stop.
constexpr float kRestSpeed = 12, kRestDistance = 0.25f;
/// Below this speed a row can be read, and so tapped.
constexpr float kCatchSpeed = 150;
/// Less than this is rounding, not movement.
constexpr float kTolerance = 0.01f;
/// How much of the finger's way the content follows just past an edge.
constexpr float kGive = 0.55f;
/// Of the critically damped spring at the edges, in radians a second.
constexpr float kSpringRate = 18;
/// How much the latest step counts in the speed of a throw.
constexpr float kSpeedSmoothing = 0.35f;
constexpr float kUnitsPerNotch = 180, kWheelSharePerStep = 0.3f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

/// How far past an edge the content shows when it is pulled that far; always less than `limit`.
float Resist(float pull, float limit) { return pull * kGive * limit / (std::abs(pull) * kGive + limit); }

/// The inverse.
float PullFor(float shown, float limit) {
    return shown * limit / (kGive * std::max(limit - std::abs(shown), 1.f));
}

/// The content's rectangle around its pivot, in the viewport's units.
Rect Extent(const Node& content) {
    const Rect rect = content.LocalRect();
    const Vec2 a = rect.min * content.Scale(), b = rect.max * content.Scale();
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

void ScrollView::Bind(Fields& f) {
    f("content", content_)("horizontal", horizontal_)("vertical", vertical_);
    f("elastic", elastic_)("inertia", inertia_)("deceleration", decelerationRate_);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 normalized = content_->Pivot();
    for (const auto axis : kAxes) {
        const float length = range.Size().*axis;
        if (length > kTolerance)
            normalized.*axis = (range.max.*axis - content_->LocalPosition().*axis) / length;
    }
    return normalized;
}

void ScrollView::SetHorizontalPosition(float position) { JumpTo(&Vec2::x, position); }
void ScrollView::SetVerticalPosition(float position) { JumpTo(&Vec2::y, position); }

void ScrollView::JumpTo(float Vec2::*axis, float normalized) {
    Layouts::Rebuild(this);
    StopMovement();
    const Rect range = Range();
    Vec2 position = content_->LocalPosition();
    position.*axis = Lerp(range.max.*axis, range.min.*axis, Clamp01(normalized));
    content_->SetLocalPosition(position);
}

void ScrollView::Reveal(Ref<Node> node) {
    Layouts::Rebuild(this);
    StopMovement();
    const Node& viewport = *Viewport();
    const Rect view = viewport.LocalRect(), bounds = node->WorldBounds();
    const Rect shifts{view.min - viewport.ToLocal(bounds.min), view.max - viewport.ToLocal(bounds.max)};
    MoveTo(Range().Clamp(content_->LocalPosition() + shifts.Clamp({})));
}

bool ScrollView::CatchesFinger() const { return velocity_.Length() > kCatchSpeed; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (drag_ || !content_) return;
    StopMovement();
    const Vec2 position = content_->LocalPosition(), inside = Range().Clamp(position), limit = StretchLimit();
    const Vec2 past = position - inside, pull{PullFor(past.x, limit.x), PullFor(past.y, limit.y)};
    drag_ = {event.finger, inside + pull - Viewport()->ToLocal(event.position), position};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->finger != event.finger) return;
    const Vec2 wanted = drag_->grip + Viewport()->ToLocal(event.position), inside = Range().Clamp(wanted);
    const Vec2 pull = wanted - inside, limit = StretchLimit();
    MoveTo(elastic_ ? inside + Vec2{Resist(pull.x, limit.x), Resist(pull.y, limit.y)} : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_ && drag_->finger == event.finger) drag_.reset();
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!content_ || drag_) return false;
    // Most mice have only the one wheel.
    if (!vertical_) notches.x -= notches.y;
    const Vec2 way = OnAxes(notches * -kUnitsPerNotch);
    if (way == Vec2{}) return false;
    velocity_ = {};
    wheelWay_ += way;
    return true;
}

void ScrollView::Update() {
    if (!content_) return;
    Layouts::Flush();
    if (drag_) {
        const Vec2 position = content_->LocalPosition();
        const Vec2 speed = (position - std::exchange(drag_->lastPosition, position)) / Time::kStep;
        if (inertia_) velocity_ = Lerp(velocity_, speed, kSpeedSmoothing);
    } else {
        FollowWheel();
        Coast();
    }
    const Vec2 position = content_->LocalPosition();
    if (std::exchange(reportedPosition_, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    drag_.reset();
    StopMovement();
}

/// The local positions at which the content fills the viewport; a single one where it is too small to.
Rect ScrollView::Range() const {
    const Rect view = Viewport()->LocalRect(), extent = Extent(*content_);
    Rect range{view.max - extent.max, view.min - extent.min};
    for (const auto axis : kAxes) {
        float &min = range.min.*axis, &max = range.max.*axis;
        if (min > max) min = max = Lerp(max, min, content_->Pivot().*axis);
    }
    return range;
}

Vec2 ScrollView::StretchLimit() const {
    const Vec2 size = Viewport()->Size();
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 shift = OnAxes(position - content_->LocalPosition());
    if (shift.Length() > kTolerance) content_->SetAnchoredPosition(content_->AnchoredPosition() + shift);
}

Vec2 ScrollView::OnAxes(Vec2 movement) const {
    return {horizontal_ ? movement.x : 0, vertical_ ? movement.y : 0};
}

void ScrollView::FollowWheel() {
    if (wheelWay_ == Vec2{}) return;
    const Vec2 position = content_->LocalPosition();
    const Vec2 way = OnAxes(Range().Clamp(position + wheelWay_) - position);
    const Vec2 shift = way.Length() < 1 ? way : way * kWheelSharePerStep;
    wheelWay_ = way - shift;
    MoveTo(position + shift);
}

void ScrollView::Coast() {
    const Rect range = Range();
    Vec2 position = content_->LocalPosition();
    const Vec2 inside = range.Clamp(position);
    for (const auto axis : kAxes) {
        float &place = position.*axis, &speed = velocity_.*axis;
        float past = place - inside.*axis;
        if (std::abs(past) <= kTolerance) {
            speed *= std::pow(decelerationRate_, Time::kStep);
            if (!inertia_ || std::abs(speed) < kRestSpeed) speed = 0;
            place += speed * Time::kStep;
        } else if (elastic_) {
            const float decay = std::exp(-kSpringRate * Time::kStep);
            const float drift = (speed + kSpringRate * past) * Time::kStep;
            past = (past + drift) * decay;
            speed = (speed - kSpringRate * drift) * decay;
            if (std::abs(past) < kRestDistance && std::abs(speed) < kRestSpeed) past = speed = 0;
            place = inside.*axis + past;
        }
        if (const float held = range.Clamp(position).*axis; !elastic_ && held != place) {
            place = held;
            speed = 0;
        }
    }
    velocity_ = OnAxes(velocity_);
    MoveTo(position);
}

}  // namespace tricklet
