#pragma once

#include "level/question/LevelLanguageBase.h"

namespace tricklet {

/// A question some of whose words are pieces of the level. The text marks them with bars, and shows
/// plainly when it has none. See `LoosenWords`.
class WordLanguageBase : public LevelLanguageBase {
public:
    /// The piece of the `index`th word between bars, if the text has one.
    Ref<Node> Word(std::size_t index) const;

protected:
    /// In the order of their words in the text.
    virtual std::vector<Ref<Node>> WordPieces() const = 0;
    void UpdatePanel() override;
};

/// One word: "Tap the |smallest| one". Level/WordFrame has it.
class Level_SingleCell_Language : public WordLanguageBase {
public:
    void Bind(Fields& f) override;

    Ref<Node> ctrlText;

protected:
    std::vector<Ref<Node>> WordPieces() const override { return {ctrlText}; }
};

/// Two words: "Put the |cat| on the |mat|". Level/TwoWordFrame has it.
class Level_DoubleCell_Language : public WordLanguageBase {
public:
    void Bind(Fields& f) override;

    Ref<Node> ctrlText1, ctrlText2;

protected:
    std::vector<Ref<Node>> WordPieces() const override { return {ctrlText1, ctrlText2}; }
};

}  // namespace tricklet
