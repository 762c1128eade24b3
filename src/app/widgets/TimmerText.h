#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/draw/Text.h"

namespace tricklet {

/// A label that shakes when its value changes.
class TimmerText : public Component {
public:
    /// Cheap enough to call in every step.
    void SetValue(const std::string& value);

    void Bind(Fields& f) override { f("text", text)("scaleSp", scaleSp); }

private:
    Ref<Text> text;
    /// The shake's length in seconds.
    float scaleSp = 0.3f;
    std::string lastValue_;
};

}  // namespace tricklet
