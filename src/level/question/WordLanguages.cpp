#include "level/question/WordLanguages.h"

#include "engine/draw/Text.h"
#include "level/question/LooseWords.h"

namespace tricklet {

TRICKLET_COMPONENT(Level_SingleCell_Language);
TRICKLET_COMPONENT(Level_DoubleCell_Language);

Ref<Node> WordLanguageBase::Word(std::size_t index) const {
    const std::vector<Ref<Node>> pieces = WordPieces();
    if (index >= pieces.size() || !pieces[index]->IsActiveSelf()) return {};
    return pieces[index];
}

void WordLanguageBase::UpdatePanel() {
    if (!queText) return;
    queText->SetFontSize(kFontSize);
    queText->SetText(WithoutBars(question));
    UpdateQueTextAlign();
    LoosenWords(*queText, question, WordPieces());

    // Keeping a word whole may have cost another line.
    preferredSize.y = queText->Size().y;
    queText->SetAnchoredPosition({0, -preferredSize.y / 2});
    // A word that is carried off passes in front of the stage.
    if (content) content->BringToFront();
}

void Level_SingleCell_Language::Bind(Fields& f) {
    LevelLanguageBase::Bind(f);
    f("ctrlText", ctrlText);
}

void Level_DoubleCell_Language::Bind(Fields& f) {
    LevelLanguageBase::Bind(f);
    f("ctrlText1", ctrlText1)("ctrlText2", ctrlText2);
}

}  // namespace tricklet
