#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace tricklet {

class Text;

/// "Tap the |smallest| one" without its bars.
std::string WithoutBars(std::string_view marked);

/// Shows `marked` in `sentence`, with each word that stands between two bars drawn by one of `pieces`
/// instead, so that it can be tapped or carried off. Set the sentence's width and style first.
///
/// A piece becomes a child of the sentence, lies exactly on its word, and gets a child "label" that draws
/// it. A piece is never smaller than a fingertip; a child "ink" that it has is sized to the word's letters
/// alone, for whatever must fit round them. A word that wrapping would split moves to the next line whole.
/// Pieces without a word are hidden.
void LoosenWords(Text& sentence, std::string_view marked, const std::vector<Ref<Node>>& pieces);

}  // namespace tricklet
