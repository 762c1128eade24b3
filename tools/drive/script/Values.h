#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tricklet::Drive {

/// What a word of a script stands for right now.
using Value = FieldReading;

/// Thrown for what is not there now but may be later: a panel, a level, a node, an element of a list.
class Absent : public Error {
public:
    using Error::Error;
};

/// Reads a number, a quoted text, `true`, `false`, `clock` or a path such as `$cells[$next].x+20`.
Value Evaluate(std::string_view word);

/// The node, or the component's node. Throws for any other value.
Ref<Node> AsNode(const Value& value);
double AsNumber(const Value& value);
/// A text or a number as it would be typed; of anything else, a description.
std::string AsText(const Value& value);

}  // namespace tricklet::Drive
