#pragma once

#include <string>

#include "engine/ui/InputField.h"

namespace tricklet {

class Button;

/// The captions and the OK button of a `MyInputField` on the same node.
class MyInputTools : public Component {
public:
    Ref<Button> okBtn;

    void Init();
    void Bind(Fields& f) override;

private:
    Ref<Text> placeholderText_;
    /// The placeholder asks for a password rather than an answer.
    bool passWord_ = false;
};

/// The text field (Level/TextField).
class MyInputField : public InputField {
public:
    /// At OK or Enter, with the text exactly as typed.
    Signal<const std::string&> SubAction;

    void Clear() { SetText(""); }

    void Bind(Fields& f) override;

protected:
    void Start() override;

private:
    void Submit();

    Ref<Button> okBtn_;
};

}  // namespace tricklet
