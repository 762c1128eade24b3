#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace tricklet {

/// A box to type in. A tap gives it the keyboard; Enter, Back or a touch elsewhere takes it away.
/// Text too long for the label scrolls to keep the caret in view.
class InputField : public PointerHandler {
public:
    Signal<const std::string&> onValueChanged;
    /// At Enter.
    Signal<const std::string&> onSubmit;
    /// Whenever it loses the keyboard.
    Signal<const std::string&> onEndEdit;

    /// UTF-8.
    const std::string& GetText() const { return text_; }
    /// Takes what could have been typed of it, and raises `onValueChanged` when that is a change.
    void SetText(std::string_view text);

    /// Shows what is typed.
    Ref<Text> Label() const { return label_; }
    void SetLabel(Ref<Text> label);
    /// Shown while the field is empty. There may be none.
    Ref<Text> Placeholder() const { return placeholder_; }
    void SetPlaceholder(Ref<Text> placeholder);

    /// In code points; none for no limit.
    void SetCharacterLimit(std::optional<int> limit) { limit_ = limit; }
    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    /// Shows a dot for each character.
    void SetPassword(bool password);
    /// A field that is not interactable takes no keyboard.
    void SetInteractable(bool interactable);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void Bind(Fields& f) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    // An override of any of these three calls this class's too.
    void Awake() override { Show(); }
    void Update() override;
    void OnDisable() override { Unfocus(); }

    /// Whether one more character (a code point in UTF-8) may go in.
    virtual bool Accepts(std::string_view character) const;

private:
    void Insert(std::string_view text);
    void Edit(Key key);
    void Show();
    void ShowCharacters(int first, int end);
    Vec2 CaretPlace(int index) const;

    std::string text_;
    Ref<Text> label_, placeholder_;
    std::optional<int> limit_;
    bool digitsOnly_ = false, password_ = false, interactable_ = true;

    /// Character indices: where typing goes, and the part of the text that the label holds.
    int caret_ = 0, firstShown_ = 0, endShown_ = 0;
    Ref<Node> caretBar_;
    int stepsSinceEdit_ = 0;
};

}  // namespace tricklet
