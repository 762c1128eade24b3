#pragma once

#include "engine/Component.h"

namespace tricklet {

class Text;

/// A display over one button that says "Press" (Level/SingleButton). The level gives them their meaning.
class NumInputSingle : public Component {
public:
    Ref<Text> resultText, btnText;

    void Bind(Fields& f) override;
};

}  // namespace tricklet
