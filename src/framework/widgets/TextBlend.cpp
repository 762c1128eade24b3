/*
 * Styles a label for the direction of the language, fits its node to the text and reveals it step
 * by step. `SetText` fixes `mirrored_`, on which alignment and reveal then rely until the next
 * text. The reveal is a routine that shares the visible character count with `SetText` and
 * `EffectEnd`: clearing the count is what ends its loop.
 */
#include "framework/widgets/TextBlend.h"

#include <algorithm>

#include "framework/connector/KestrelConector.h"

namespace tricklet::Kestrel {
namespace {

/// By the first bytes of U+0600 to U+06FF.
bool HasArabic(std::string_view text) {
    // U+0600 is D8 80 and U+06FF is DB BF in UTF-8. Continuation bytes stay below 0xC0, so they
    // cannot match by accident.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xD8 && byte <= 0xDB; });
}

}  // namespace

TRICKLET_COMPONENT(TextBlend);

bool LanguageIsRightToLeft() {
    return KestrelConector::I().CurLanguage() == HostSDK::SystemLanguageExtend::Arabic;
}

void TextBlend::Bind(Fields& f) {
    Text::Bind(f);
    f("RTL_Force", RTL_Force)("RTL_Ignore", RTL_Ignore)("ForceTextAnchor", ForceTextAnchor);
}

void TextBlend::Awake() {
    if (!GetText().empty()) SetText(GetText());
}

bool TextBlend::RTL() const { return RTL_Force || (!RTL_Ignore && LanguageIsRightToLeft()); }

void TextBlend::SetText(std::string text) {
    // Has to come first, as the next step reads `mirrored_`.
    Restyle(mirrored_, RTL());
    // An untranslated "Hello!" must not become "!Hello".
    SetRightToLeft(mirrored_ && HasArabic(text) ? std::optional(true) : std::nullopt);
    // Lifts the limit of a running reveal, which finds it gone after its wait and finishes.
    SetVisibleCharacters(std::nullopt);
    Text::SetText(std::move(text));
}

Align TextBlend::ShownAlignment() const {
    if (!mirrored_) return Alignment();
    // `ForceTextAnchor` affects the two left alignments; `BottomRight` flips regardless, and those
    // not listed stay.
    switch (Alignment()) {
        case Align::TopLeft: return ForceTextAnchor ? Align::TopLeft : Align::TopRight;
        case Align::Left: return ForceTextAnchor ? Align::Left : Align::Right;
        case Align::BottomRight: return Align::BottomLeft;
        default: return Alignment();
    }
}

void TextBlend::SetLayout(Axis axis) {
    if (axis == Axis::Horizontal) {
        GetNode().SetWidth(PreferredWidth());
    } else {
        GetNode().SetHeight(PreferredHeight(Size().x));
    }
}

void TextBlend::SetAllLayout() {
    // Width before height, because the height is measured at the present width.
    SetLayout(Axis::Horizontal);
    SetLayout(Axis::Vertical);
}

void TextBlend::SetLayoutWithFixed(Axis axis, float maxValue) {
    if (axis == Axis::Horizontal) {
        GetNode().SetWidth(std::min(PreferredWidth(), maxValue));
        // Measured at the capped width: a text that prefers 500 with a `maxValue` of 300 gets the
        // height it needs at 300.
        SetLayout(Axis::Vertical);
    } else {
        GetNode().SetHeight(std::min(PreferredHeight(Size().x), maxValue));
        SetLayout(Axis::Horizontal);
    }
}

void TextBlend::PlayEffect(Callback<> call) {
    if (GetText().empty()) return call();
    effectCall_ = std::move(call);
    // Two routines would both advance the same count. The earlier callback has been replaced by
    // now and is not called.
    reveal_.Stop();
    reveal_ = StartRoutine(Reveal());
}

Routine TextBlend::Reveal() {
    // The count is read back each time, since `EffectEnd` and a new text both show everything.
    SetVisibleCharacters(0);
    if (mirrored_) co_yield Seconds{INTERVAL};
    // Five characters take five waits, about 0.4 seconds, and one wait more when mirrored.
    while (VisibleCharacters() && *VisibleCharacters() < CharacterCount()) {
        SetVisibleCharacters(*VisibleCharacters() + 1);
        co_yield Seconds{INTERVAL};
    }
    SetVisibleCharacters(std::nullopt);
    // Empties the member before calling, so a callback stored during the call is not wiped
    // afterwards.
    std::exchange(effectCall_, {})();
}

void TextBlend::EffectEnd() {
    SetVisibleCharacters(std::nullopt);
    if (!mirrored_) return;  // the reveal calls back after its present wait
    // Stopped before the call below, or the routine would reach its own end and call back a second
    // time.
    reveal_.Stop();
    std::exchange(effectCall_, {})();
}

}  // namespace tricklet::Kestrel
