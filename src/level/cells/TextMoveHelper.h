#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tricklet {

class Text;

/// Flies a copy of some words out of a sentence to the middle of the screen. Level/cells/TextMoveHelper
/// has a "Test" button for trying it.
class TextMoveHelper : public Component {
public:
    /// The middle of the first `fragment` in the label, on screen; the label's own position without one.
    static Vec2 GetPosAtText(const Text& label, std::string_view fragment);
    /// The same for one character, counted from 1.
    static Vec2 GetPosAtText(const Text& label, int charIndex);
    Routine LerpMove(std::string content);

    void Bind(Fields& f) override;

private:
    void Test();

    /// The sentence, and the label that flies.
    Ref<Text> textComp, text;
    /// The fragment that "Test" flies.
    std::string a = " 몇시";
    RoutineHandle testFlight_;
};

}  // namespace tricklet
