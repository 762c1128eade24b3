/*
 * Gives one row of a language list its text, colour, tick and click signal. The row does not know
 * its language, so its owner connects to OnClick and decides what a tap means.
 */
#pragma once

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// One language in the list of "LanPanel".
class LanOption : public Component {
public:
    void UpdateText(std::string text) { thisText->SetText(std::move(text)); }
    void UpdateCol(Color color) { thisText->SetColor(color); }
    void SetTicked(bool ticked) { tick->SetActive(ticked); }
    Signal<>& OnClick() { return thisBtn->onClick; }

    void Bind(Fields& f) override { f("thisText", thisText)("thisBtn", thisBtn)("tick", tick); }

private:
    Ref<Text> thisText;
    Ref<Button> thisBtn;
    Ref<Node> tick;
};

}  // namespace tricklet
