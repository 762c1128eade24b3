/*
 * Shows a value through the anchors of its parts and turns a pointer's place on the track back
 * into a value. OnDrag and SetRange both end in SetValue, which limits the value, moves the parts
 * and then tells the listeners.
 */
#include "engine/ui/Slider.h"

namespace tricklet {

TRICKLET_COMPONENT(Slider);

void Read(const FieldValue& value, Slider::Origin& out) {
    using enum Slider::Origin;
    out = value.Choice<Slider::Origin>({{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}});
}

void Slider::Bind(Fields& f) {
    f.Optional("fill", fill_).Optional("handle", handle_)("from", origin_);
    f("value", value_)("min", min_)("max", max_)("wholeNumbers", wholeNumbers_)("interactable",
                                                                                interactable_);
}

void Slider::SetValue(float value) {
    value = std::max(min_, std::min(wholeNumbers_ ? std::round(value) : value, max_));
    // 5 in a range from 0 to 20 gives 0.25; a range without length gives 0 instead of dividing by
    // zero.
    const float share = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
    if (fill_) Span(*fill_, 0, share);
    if (handle_) Span(*handle_, share, share);
    // The parts are moved even when the value is unchanged, which Awake and SetRange rely on; only
    // the signal needs a change.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = handle_ ? *handle_->Parent() : fill_ ? *fill_->Parent() : GetNode();
    const auto axis = IsVertical() ? &Vec2::y : &Vec2::x;
    const float length = track.Size().*axis;
    if (length <= 0) return;
    const float share = (track.ToLocal(event.position) - track.LocalRect().min).*axis / length;
    // The share may lie outside 0 to 1 when the pointer leaves the track; SetValue brings the
    // result back.
    SetValue(Lerp(min_, max_, IsBackwards() ? 1 - share : share));
}

void Slider::Span(Node& part, float from, float to) const {
    const auto axis = IsVertical() ? &Vec2::y : &Vec2::x;
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    // Mirroring also swaps the ends to keep min below max: 0 to 0.3 becomes 0.7 to 1.
    min.*axis = IsBackwards() ? 1 - to : from;
    max.*axis = IsBackwards() ? 1 - from : to;
    part.SetAnchors(min, max);
}

}  // namespace tricklet
