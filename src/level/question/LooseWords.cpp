#include "level/question/LooseWords.h"

#include <algorithm>

#include "app/text/LanguageManager.h"
#include "engine/Utf8.h"
#include "engine/draw/RichText.h"
#include "engine/draw/Text.h"

// The sentence and every piece lay out the whole text, and each leaves the others' letters blank. So a word
// keeps its joins, kerning and direction in any script, which a label of its own could not promise.

namespace tricklet {
namespace {

/// A fingertip, in canvas units.
constexpr float kSmallestPiece = 90;

/// Plain text and words by turns: the words are the odd ones.
using Parts = std::vector<std::string>;

Parts SplitAtBars(std::string_view marked) {
    Parts parts(1);
    for (const char byte : marked) {
        if (byte == '|') {
            parts.emplace_back();
        } else {
            parts.back() += byte;
        }
    }
    return parts;
}

/// The whole text, in which only the parts that `shown` accepts leave any ink.
template <class Predicate>
std::string Showing(const Parts& parts, Predicate shown) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += shown(i) ? parts[i] : "<color=#00000000>" + parts[i] + "</color>";
    }
    return text;
}

/// The index of the character with which a part begins.
int StartOf(const Parts& parts, std::size_t part) {
    int characters = 0;
    for (std::size_t i = 0; i < part; ++i) characters += CountCharacters(RichText::Parse(parts[i]).text);
    return characters;
}

bool IsSplit(const Text& sentence, int start, int end) {
    const std::vector<Text::Line> lines = sentence.Lines();
    const auto beginsWithWord = [&](const Text::Line& line) { return line.start == start; };
    const auto beginsInWord = [&](const Text::Line& line) { return line.start > start && line.start < end; };
    return std::ranges::any_of(lines, beginsInWord) && std::ranges::none_of(lines, beginsWithWord);
}

Ref<Text> LabelLike(const Text& sentence, Node& piece) {
    const Ref<Node> old = piece.Find("label");
    const Ref<Text> label = old ? old->Get<Text>() : piece.CreateChild("label")->Add<Text>();
    label->SetSize(sentence.Size());
    label->SetFontSize(sentence.FontSize());
    label->SetMinFontSize(sentence.MinFontSize());
    label->SetLineSpacing(sentence.LineSpacing());
    label->SetAlignment(sentence.ShownAlignment());
    label->SetColor(sentence.GetColor());
    label->SetRightToLeft(LanguageManager::I().IsArabic());
    label->GetNode().SetPivot(sentence.GetNode().Pivot());
    return label;
}

}  // namespace

std::string WithoutBars(std::string_view marked) {
    std::string text(marked);
    std::erase(text, '|');
    return text;
}

void LoosenWords(Text& sentence, std::string_view marked, const std::vector<Ref<Node>>& pieces) {
    Parts parts = SplitAtBars(marked);
    const std::size_t words = std::min(pieces.size(), parts.size() / 2);
    const auto isPlain = [&](std::size_t part) { return part % 2 == 0 || part / 2 >= words; };

    sentence.SetRightToLeft(LanguageManager::I().IsArabic());
    sentence.SetText(Showing(parts, isPlain));
    for (std::size_t part = 1; part < 2 * words; part += 2) {
        if (!IsSplit(sentence, StartOf(parts, part), StartOf(parts, part + 1))) continue;
        parts[part - 1] += '\n';
        sentence.SetText(Showing(parts, isPlain));
    }
    if (!sentence.MinFontSize()) {
        sentence.GetNode().SetHeight(std::max(sentence.Size().y, sentence.PreferredSize().y));
    }

    for (std::size_t word = 0; word < pieces.size(); ++word) {
        Node& piece = *pieces[word];
        piece.SetActive(word < words);
        if (word >= words) continue;

        const std::size_t part = 2 * word + 1;
        const int start = StartOf(parts, part);
        const Rect box = sentence.CharacterBounds(start, StartOf(parts, part + 1) - start);
        piece.SetParent(&sentence.GetNode(), Keep::LocalPose);
        piece.SetSize({std::max(box.Size().x, kSmallestPiece), std::max(box.Size().y, kSmallestPiece)});
        piece.SetLocalPosition(box.Centre());
        if (const Ref<Node> ink = piece.Find("ink")) {
            ink->SetSize(box.Size());
            ink->SetLocalPosition({});
        }

        const Ref<Text> label = LabelLike(sentence, piece);
        label->SetText(Showing(parts, [&](std::size_t other) { return other == part; }));
        label->GetNode().SetLocalPosition(-box.Centre());
    }
}

}  // namespace tricklet
