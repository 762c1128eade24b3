#include "app/text/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/draw/Text.h"
#include "level/question/LevelLanguageBase.h"

namespace tricklet {
namespace {

enum class QuestionPlace { Gap, End, Last, Whole };

void Read(const FieldValue& value, QuestionPlace& out) {
    using enum QuestionPlace;
    out = value.Choice<QuestionPlace>({{"gap", Gap}, {"end", End}, {"last", Last}, {"whole", Whole}});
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
/// <quad> of the text), after its "end", on its "last" character or over the "whole" of it; the last two
/// make it as large as what it covers. The node keeps its parent, and is in place before the level's first
/// `Init`.
class InQuestion : public Component {
    QuestionPlace place = QuestionPlace::Gap;
    int index = 0;
    /// In canvas units.
    Vec2 offset;

    void Bind(Fields& f) override { f("place", place)("index", index)("offset", offset); }

    void Awake() override {
        const Ref<LevelLanguageBase> layout = GetNode().GetInParents<LevelLanguageBase>();
        if (layout) layout->placed.Connect(this, [this, layout] { MoveInto(*layout->queText); });
    }

    void MoveInto(const Text& question) {
        const float toOwnUnits = question.GetNode().WorldScale().y / GetNode().Parent()->WorldScale().y;
        const Rect last = question.CharacterBounds(question.CharacterCount() - 1);
        Vec2 point = last.Centre();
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
                point.x += LanguageManager::I().IsArabic() ? -reach : reach;
                break;
            }
            case QuestionPlace::Last: SetSize(last.Size() * toOwnUnits); break;
            case QuestionPlace::Whole:
                point = question.GetNode().LocalRect().Centre();
                SetSize(Vec2{std::min(question.PreferredWidth(), question.Size().x), question.Size().y} *
                        toOwnUnits);
                break;
        }
        SetPosition(question.GetNode().ToWorld().Point(point + offset));
    }
};
TRICKLET_COMPONENT(InQuestion);

}  // namespace tricklet
