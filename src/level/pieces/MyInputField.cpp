/*
 * Joins a text field to its OK button and placeholder. At start the field takes the button from
 * the MyInputTools beside it; the button and Enter both lead to Submit, which passes the text to
 * SubAction.
 */
#include "level/pieces/MyInputField.h"

#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace tricklet {

TRICKLET_COMPONENT(MyInputTools);
TRICKLET_COMPONENT(MyInputField);

void MyInputTools::Bind(Fields& f) {
    f("passWord", passWord_)("okBtn", okBtn).Optional("placeholderText", placeholderText_);
}

void MyInputTools::Init() {
    if (placeholderText_) placeholderText_->SetText(GameText(passWord_ ? "input_password" : "input_guide"));
}

void MyInputField::Bind(Fields& f) {
    InputField::Bind(f);
    f.State("okBtn", okBtn_);
}

void MyInputField::Start() {
    // The node must carry a MyInputTools as well, since the result is used without a check.
    const Ref<MyInputTools> tools = Get<MyInputTools>();
    tools->Init();
    okBtn_ = tools->okBtn;
    okBtn_->onClick.Connect(this, &MyInputField::Submit);
    onSubmit.Connect(this, [this](const std::string&) { Submit(); });
    Input::I().focusChanged.Connect(this, [this](bool focused) {
        if (!focused) Unfocus();
    });
}

void MyInputField::Submit() { SubAction(std::string(GetText())); }  // a copy, since a listener may clear it

}  // namespace tricklet
