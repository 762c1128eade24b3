/*
 * Works out where words lie in a label, and flies a copy of them from there to the middle of the
 * canvas. LerpMove gets its starting point from GetPosAtText, then pauses before it moves.
 */
#include "level/cells/TextMoveHelper.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/draw/Text.h"

namespace tricklet {

TRICKLET_COMPONENT(TextMoveHelper);

void TextMoveHelper::Bind(Fields& f) {
    f("textComp", textComp)("text", text)("a", a);
    f.Handler("Test", [this] { Test(); });
}

Vec2 TextMoveHelper::GetPosAtText(const Text& label, std::string_view fragment) {
    const std::string whole = label.PlainText();
    const std::size_t byte = whole.find(fragment);
    if (byte == whole.npos) return label.Position();
    // The search answers in bytes but labels count characters; a Korean syllable takes three bytes
    // in UTF-8, so byte 3 may be the second character.
    const int before = CountCharacters(std::string_view(whole).substr(0, byte));
    // Averages the first and last characters: with 4 before it, a fragment of 3 lies midway
    // between the 5th and the 7th.
    return (GetPosAtText(label, before + 1) + GetPosAtText(label, before + CountCharacters(fragment))) / 2;
}

Vec2 TextMoveHelper::GetPosAtText(const Text& label, int charIndex) {
    if (charIndex < 1 || charIndex > label.CharacterCount()) return label.Position();
    return label.GetNode().ToWorld().Point(label.CharacterBounds(charIndex - 1).Centre());
}

Routine TextMoveHelper::LerpMove(std::string content) {
    constexpr float kPauseSeconds = 0.3f, kArrived = 0.1f;
    text->SetPosition(GetPosAtText(*textComp, content));
    // The words are moved away here, so their position has to be looked up first.
    text->SetText(std::move(content));
    const Vec2 end = Scene::I().Canvas().WorldBounds().Centre();
    co_yield Seconds{kPauseSeconds};
    while (Distance(text->Position(), end) >= kArrived) {
        // Each step covers the same share of what is left, so the label slows as it nears the end.
        // It would not quite get there, hence the loop's tolerance.
        text->SetPosition(Lerp(text->Position(), end, Time::kStep));
        co_yield NextStep{};
    }
}

void TextMoveHelper::Test() {
    Log::Info("{}", textComp->CharacterCount());
    // Two flights at once would both steer the same label.
    testFlight_.Stop();
    testFlight_ = StartRoutine(LerpMove(a));
}

}  // namespace tricklet
