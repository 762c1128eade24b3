#pragma once

#include "engine/input/Pointer.h"

namespace tricklet {

/// A gauge, or with "interactable" a control. It stretches `fill` and moves `handle` across their
/// parents by their anchors.
class Slider : public PointerHandler {
public:
    /// The end at which the value is least.
    enum class Origin { Left, Right, Bottom, Top };

    Signal<float> onValueChanged;

    float Value() const { return value_; }
    /// Keeps it within the range, and raises `onValueChanged` when that is a change.
    void SetValue(float value);
    /// 0 to 1 at first.
    void SetRange(float min, float max);
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Bind(Fields& f) override;
    bool WantsHits() const override { return interactable_; }
    bool TakesPresses() const override { return interactable_; }
    bool TakesDrags() const override { return interactable_; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override { SetValue(value_); }

private:
    bool IsVertical() const { return origin_ == Origin::Bottom || origin_ == Origin::Top; }
    bool IsBackwards() const { return origin_ == Origin::Right || origin_ == Origin::Top; }
    void Span(Node& part, float from, float to) const;

    Ref<Node> fill_, handle_;
    Origin origin_ = Origin::Left;
    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false, interactable_ = false;
};

void Read(const FieldValue& value, Slider::Origin& out);

}  // namespace tricklet
