/*
 * Adds a submit signal that depends on the language, and a filter for typed characters, to the
 * base input field. `Awake` needs the bound fields, and links both base signals to `submitted_`.
 * `Accepts` asks the base field first and then applies the bound validation to one character at a
 * time, so it does not judge whether the finished text is well formed.
 */
#include "framework/widgets/InputFieldBlend.h"

#include "framework/widgets/TextBlend.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(InputFieldBlend);

void Read(const FieldValue& value, InputFieldBlend::Validation& out) {
    using enum InputFieldBlend::Validation;
    out = value.Choice<InputFieldBlend::Validation>({{"none", None},
                                                     {"integer", Integer},
                                                     {"decimal", Decimal},
                                                     {"alphanumeric", Alphanumeric},
                                                     {"name", Name},
                                                     {"email", EmailAddress}});
}

void InputFieldBlend::Bind(Fields& f) {
    InputField::Bind(f);
    f("validation", validation_)("readOnly", readOnly_);
}

void InputFieldBlend::Awake() {
    InputField::Awake();
    if (readOnly_) SetInteractable(false);
    // The language is checked when the signal fires, so a later switch needs no new connection.
    // This handler and the next have opposite conditions, so an Enter that fires both signals
    // submits once.
    onSubmit.Connect(this, [this](const std::string& text) {
        if (LanguageIsRightToLeft()) submitted_(text);
    });
    onEndEdit.Connect(this, [this](const std::string& text) {
        if (!LanguageIsRightToLeft()) submitted_(text);
    });
}

void InputFieldBlend::Init(const Args&) {
    Clear();
    // A `TextBlend` looks at the language when its text is set.
    for (const Ref<Text> label : {Label(), Placeholder()}) {
        // Setting a label's own text again changes no words but makes it choose its direction
        // anew. Either label may be absent.
        if (label) label->SetText(label->GetText());
    }
}

bool InputFieldBlend::Accepts(std::string_view character) const {
    if (!InputField::Accepts(character)) return false;
    // `front` needs a character of at least one byte. For one beyond ASCII this is the first of
    // several bytes.
    const auto byte = static_cast<unsigned char>(character.front());
    const bool digit = byte >= '0' && byte <= '9';
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    // A minus passes into an empty field, but not once the field holds "5".
    const bool sign = byte == '-' && GetText().empty();
    const auto isFirst = [&](char mark) {
        // Lets a mark in once: "." passes into "12" but not into "1.2".
        return character.front() == mark && GetText().find(mark) == std::string::npos;
    };
    const auto isOneOf = [&](std::string_view marks) {
        return marks.find(character) != std::string_view::npos;
    };

    switch (validation_) {
        case Validation::None: return true;
        case Validation::Integer: return digit || sign;
        case Validation::Decimal: return digit || sign || isFirst('.');
        case Validation::Alphanumeric: return digit || letter;
        // Bytes from 0x80 up start characters beyond ASCII, so a name may hold "é" (0xC3 0xA9).
        case Validation::Name: return letter || byte >= 0x80 || isOneOf(" '-");
        case Validation::EmailAddress:
            return digit || letter || isFirst('@') || isOneOf(".!#$%&'*+-/=?^_`{|}~");
    }
    return false;
}

}  // namespace tricklet::Kestrel
