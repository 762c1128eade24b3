#pragma once

#include "engine/ui/InputField.h"
#include "framework/Args.h"

namespace tricklet::Kestrel {

/// An `InputField` that follows the language; its "label" and "placeholder" are `TextBlend`s.
///
/// Further fields: "validation" ("none", "integer", "decimal", "alphanumeric", "name" or "email") and
/// "readOnly".
class InputFieldBlend : public InputField {
public:
    enum class Validation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    /// Empties the field and turns it the way of the present language. Call it on every show.
    void Init(const Args& objs = {});
    void InitPlaceHolder(std::string text) { Placeholder()->SetText(std::move(text)); }
    void Clear() { SetText(""); }

    /// Called whenever the field loses the keyboard; in Arabic, only at Enter.
    void AddSubmitListener(Callback<const std::string&> listener) { submitted_.Connect(std::move(listener)); }
    void AddValueChangedListener(Callback<const std::string&> listener) {
        onValueChanged.Connect(std::move(listener));
    }

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    bool Accepts(std::string_view character) const override;

private:
    Signal<const std::string&> submitted_;
    Validation validation_ = Validation::None;
    bool readOnly_ = false;
};

void Read(const FieldValue& value, InputFieldBlend::Validation& out);

}  // namespace tricklet::Kestrel
