#include "engine/ui/InputField.h"

#include <bit>

#include "engine/Device.h"
#include "engine/Utf8.h"
#include "engine/draw/Image.h"

namespace tricklet {

TRICKLET_COMPONENT(InputField);

namespace {

constexpr int kBlinkSteps = 32;
constexpr float kCaretWidth = 4;
constexpr std::string_view kPasswordDot = "•";

struct Keyboard {
    static Keyboard& I() { return Shared<Keyboard>(); }
    Ref<InputField> holder;
};

int Length(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

/// Where a character starts; the text's size for one past the last.
std::size_t ByteOffset(std::string_view text, int index) {
    std::size_t offset = 0;
    while (offset < text.size() && index-- > 0) {
        do ++offset;
        while (offset < text.size() && IsContinuation(text[offset]));
    }
    return offset;
}

/// Whether the first character is a letter of a script that runs from right to left.
bool StartsRightToLeft(std::string_view text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (std::ssize(text) < length) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    // Hebrew, Arabic, Syriac, Thaana and N'Ko, and the presentation forms of Hebrew and Arabic.
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF);
}

/// False for control codes and for sequences that are cut short or too long.
bool IsPrintable(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead < 0x80) return character.size() == 1 && lead >= ' ' && lead != 0x7F;
    return lead >= 0xC2 && lead <= 0xF4 && std::ssize(character) == std::countl_one(lead);
}

}  // namespace

void InputField::Bind(Fields& f) {
    f("label", label_).Optional("placeholder", placeholder_)("text", text_)("limit", limit_);
    f("digitsOnly", digitsOnly_)("password", password_)("interactable", interactable_);
}

void InputField::SetText(std::string_view text) {
    // `text` may be a view of `text_`.
    const std::string wanted(text), before = std::exchange(text_, {});
    caret_ = firstShown_ = 0;
    Insert(wanted);
    Show();
    if (text_ != before) onValueChanged(text_);
}

void InputField::SetLabel(Ref<Text> label) {
    Unfocus();
    label_ = label;
    Show();
}

void InputField::SetPlaceholder(Ref<Text> placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::SetPassword(bool password) {
    password_ = password;
    Show();
}

void InputField::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) Unfocus();
}

bool InputField::IsFocused() const { return Keyboard::I().holder.Get() == this; }

void InputField::Focus() {
    if (IsFocused() || !interactable_ || !IsRunning() || !label_) return;
    if (const Ref<InputField> other = Keyboard::I().holder) other->Unfocus();
    Keyboard::I().holder = this;
    Device::I().SetTextEntry(true);

    caretBar_ = label_->GetNode().CreateChild("caret");
    caretBar_->SetSize({kCaretWidth, label_->FontSize() * 1.1f});
    caretBar_->Add<Image>()->SetColor(label_->GetColor());
    caret_ = Length(text_);
    Show();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    Keyboard::I().holder = nullptr;
    Device::I().SetTextEntry(false);
    if (const Ref<Node> bar = std::exchange(caretBar_, {})) bar->Destroy();
    onEndEdit(text_);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // The tap that brings the keyboard leaves the caret at the end, where most typing goes on.
    if (!IsFocused()) return Focus();
    const Vec2 point = label_->GetNode().ToLocal(event.position);
    for (int index = firstShown_; index <= endShown_; ++index) {
        if (Distance(CaretPlace(index), point) < Distance(CaretPlace(caret_), point)) caret_ = index;
    }
    Show();
}

void InputField::Update() {
    if (!IsFocused()) return;
    for (const Input::Keystroke& stroke : Input::I().Keystrokes()) {
        const std::string before = text_;
        if (const Key* key = std::get_if<Key>(&stroke)) {
            Edit(*key);
        } else {
            Insert(std::get<std::string>(stroke));
        }
        Show();
        if (text_ != before) onValueChanged(text_);
        if (!IsFocused()) return;
    }
    for (const Touch& touch : Input::I().Touches()) {
        if (touch.phase == TouchPhase::Began && !GetNode().Contains(touch.position)) return Unfocus();
    }
    if (caretBar_) caretBar_->SetOpacity(stepsSinceEdit_++ / kBlinkSteps % 2 == 0 ? 1 : 0);
}

bool InputField::Accepts(std::string_view character) const {
    return !digitsOnly_ || (character.front() >= '0' && character.front() <= '9');
}

void InputField::Insert(std::string_view text) {
    while (!text.empty() && (!limit_ || Length(text_) < *limit_)) {
        const std::string_view character = text.substr(0, ByteOffset(text, 1));
        text.remove_prefix(character.size());
        if (IsPrintable(character) && Accepts(character))
            text_.insert(ByteOffset(text_, caret_++), character);
    }
}

void InputField::Edit(Key key) {
    const auto erase = [this](int index) {
        const std::size_t start = ByteOffset(text_, index);
        text_.erase(start, ByteOffset(text_, index + 1) - start);
    };
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) erase(--caret_);
            break;
        case Key::Delete: erase(caret_); break;
        case Key::Left: caret_ = std::max(caret_ - 1, 0); break;
        case Key::Right: caret_ = std::min(caret_ + 1, Length(text_)); break;
        case Key::Home:
        case Key::Up: caret_ = 0; break;
        case Key::End:
        case Key::Down: caret_ = Length(text_); break;
        case Key::Enter:
            Unfocus();
            onSubmit(std::string(text_));
            break;
        case Key::Back: Unfocus(); break;
    }
}

void InputField::Show() {
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
    if (!label_) return;
    // What the player types is never markup.
    label_->SetRich(false);

    // Starts from the stretch shown last, so that the text only scrolls when the caret would leave it.
    const auto fits = [this](int first, int end) {
        ShowCharacters(first, end);
        return !label_->Overflows();
    };
    const int length = Length(text_);
    int first = std::min(firstShown_, caret_), end = caret_;
    while (first < caret_ - 1 && !fits(first, end)) ++first;
    if (fits(first, length)) end = length;
    while (end < length && fits(first, end + 1)) ++end;
    while (first > 0 && fits(first - 1, end)) --first;
    // A label too small for even one character is no reason to hide the text.
    if (length > 0 && !fits(0, 1)) std::tie(first, end) = std::pair(0, length);
    ShowCharacters(first, end);

    stepsSinceEdit_ = 0;
    if (caretBar_) caretBar_->SetLocalPosition(CaretPlace(caret_));
}

void InputField::ShowCharacters(int first, int end) {
    firstShown_ = first;
    endShown_ = end;
    const std::size_t start = ByteOffset(text_, first);
    std::string shown = password_ ? "" : text_.substr(start, ByteOffset(text_, end) - start);
    for (int i = first; password_ && i < end; ++i) shown += kPasswordDot;
    label_->SetText(std::move(shown));
}

/// The middle of a caret before that character, in the label's own space.
Vec2 InputField::CaretPlace(int index) const {
    const int count = endShown_ - firstShown_;
    if (count == 0) {
        const Rect box = label_->GetNode().LocalRect();
        const int align = static_cast<int>(label_->ShownAlignment()), column = align % 3, row = align / 3;
        const float inset = label_->FontSize() * 0.7f;
        return {Lerp(box.min.x, box.max.x, static_cast<float>(column) / 2),
                Lerp(box.max.y - inset, box.min.y + inset, static_cast<float>(row) / 2)};
    }
    const bool after = index > firstShown_;
    const int neighbour = std::clamp(index - firstShown_ - 1, 0, count - 1);
    const Rect box = label_->CharacterBounds(neighbour);
    // Which way the script runs here shows in where the character before stands on the same line.
    const int earlier = std::max(neighbour - 1, 0);
    const Rect a = label_->CharacterBounds(earlier),
               b = label_->CharacterBounds(std::min(earlier + 1, count - 1));
    // A single character has no neighbour to tell, so its own script does.
    const bool rightToLeft = count == 1 ? StartsRightToLeft(label_->GetText())
                                        : b.Centre().x < a.Centre().x && b.Centre().y > a.min.y;
    return {after != rightToLeft ? box.max.x : box.min.x, box.Centre().y};
}

}  // namespace tricklet
