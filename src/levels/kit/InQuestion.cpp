#include "app/text/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/draw/Text.h"
#include "level/question/LevelLanguageBase.h"
#include "level/question/WordLanguages.h"

namespace tricklet {
namespace {

enum class QuestionPlace { Gap, End, Last, Whole, Word };

void Read(const FieldValue& value, QuestionPlace& out) {
    using enum QuestionPlace;
    out = value.Choice<QuestionPlace>(
        {{"gap", Gap}, {"end", End}, {"last", Last}, {"whole", Whole}, {"word", Word}});
}

/// The character indices of a label's <quad> gaps.
std::vector<int> GapsIn(const Text& label) {
    constexpr std::string_view kGap = "\uFFFC";
    const std::string text = label.PlainText();
    std::vector<int> gaps;
    for (std::size_t byte = text.find(kGap); byte != text.npos; byte = text.find(kGap, byte + 1)) {
        gaps.push_back(CountCharacters(std::string_view(text).substr(0, byte)));
    }
    return gaps;
}

}  // namespace

/// Puts its node into the question as that is laid out in the player's language: in a "gap" (the `index`th
/// <quad> of the text), after its "end", on its "last" character, over the "whole" of it, or on the `index`th
/// "word" between bars of a word frame, under that word's piece, which may then be carried off; the last
/// three make it as large as what it covers. The node keeps its parent, and is in place before the level's
/// first `Init`.
class InQuestion : public Component {
    QuestionPlace place = QuestionPlace::Gap;
    int index = 0;
    /// In canvas units.
    Vec2 offset;

    void Bind(Fields& f) override { f("place", place)("index", index)("offset", offset); }

    void Awake() override {
        const Ref<LevelLanguageBase> layout = GetNode().GetInParents<LevelLanguageBase>();
        if (layout) layout->placed.Connect(this, [this, layout] { MoveInto(*layout); });
    }

    void MoveInto(const LevelLanguageBase& layout) {
        if (place != QuestionPlace::Word) {
            if (layout.queText) MoveInto(*layout.queText);
            return;
        }
        const auto* words = dynamic_cast<const WordLanguageBase*>(&layout);
        const Ref<Node> word =
            words ? words->Word(static_cast<std::size_t>(std::max(index, 0))) : Ref<Node>();
        if (!word) {
            Log::Error("The question has no word {} between bars for {}", index, GetNode().Path());
            return;
        }
        SetSize(word->Size() * (word->WorldScale().y / GetNode().Parent()->WorldScale().y));
        SetPosition(word->ToWorld().Point(offset));
    }

    void MoveInto(const Text& question) {
        const float toOwnUnits = question.GetNode().WorldScale().y / GetNode().Parent()->WorldScale().y;
        const Rect last = question.CharacterBounds(question.CharacterCount() - 1);
        Vec2 point = last.Centre();
        Vec2 shift = offset;
        switch (place) {
            case QuestionPlace::Gap:
                if (const std::vector<int> gaps = GapsIn(question); index < std::ssize(gaps)) {
                    point = question.CharacterBounds(gaps[index]).Centre();
                } else {
                    Log::Error("The question leaves no gap for {}", GetNode().Path());
                }
                break;
            case QuestionPlace::End: {
                const float reach = (last.Size().x + std::abs(Size().x * Scale().x) / toOwnUnits) / 2;
                // Right to left, the end is on the left, and the offset is mirrored with it.
                if (LanguageManager::I().IsArabic()) {
                    point.x -= reach;
                    shift.x = -shift.x;
                } else {
                    point.x += reach;
                }
                break;
            }
            case QuestionPlace::Last: SetSize(last.Size() * toOwnUnits); break;
            case QuestionPlace::Whole:
                point = question.GetNode().LocalRect().Centre();
                SetSize(Vec2{std::min(question.PreferredWidth(), question.Size().x), question.Size().y} *
                        toOwnUnits);
                break;
            case QuestionPlace::Word: break;
        }
        SetPosition(question.GetNode().ToWorld().Point(point + shift));
    }
};
TRICKLET_COMPONENT(InQuestion);

}  // namespace tricklet
