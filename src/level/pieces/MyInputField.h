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
    Ref<Text> okText_, placeholderText_;
    /// The placeholder asks for a password rather than an answer.
    bool passWord_ = false;
};

/// The text field (Level/TextField).
class MyInputField : public InputField {
public:
    /// At OK, with the text exactly as typed.
    Signal<const std::string&> SubAction;

    void Clear();

protected:
    void Start() override;
};

}  // namespace tricklet
